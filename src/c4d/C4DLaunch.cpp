#include "c4d/C4DLaunch.h"

#include <string>
#include <vector>

#include "CH/CH.h"
#include "Desktop.h"
#include "IO/Location.h"
#include "Processes.h"

namespace {

// Linux programs carry no ".exe": a running instance is found by the executable's own file name.
GS::UniString ExecutableName(const IO::Location& executable, const char* executablePath) {
    // When no file name can be taken from the location, the path as given is compared instead.
    IO::Name name;
    if (executable.GetLastLocalName(&name) != NoError)
        return GS::UniString(executablePath);
    return name.ToString();
}

} // namespace

bool LaunchOrActivateC4D(const char* exportPath, const char* executablePath) {
    const char* const program = executablePath != nullptr ? executablePath : "";
    const IO::Location executable{GS::UniString(program)};
    const IO::Location exportFile{GS::UniString(exportPath != nullptr ? exportPath : "")};

    GS::UniString programText;
    GS::UniString exportText;
    executable.ToPath(&programText);
    exportFile.ToPath(&exportText);
    // One argument that is the whole path, blanks and all: no shell ever splits it.
    const std::vector<std::string> arguments = {exportText.ToCStr().Get()};

    const UInt32 running = FindProcessIdByExeName(ExecutableName(executable, program).ToCStr());
    os::Desktop& desktop = os::CurrentDesktop();
    if (running == 0)
        return desktop.StartProgramFile(programText.ToCStr().Get(), arguments, SW_SHOWNORMAL) == 0;
    const bool started = desktop.StartProgramFile(programText.ToCStr().Get(), arguments, SW_HIDE) == 0;
    ShowWindow(GetActiveWindow(), SW_SHOWMINNOACTIVE);
    EnumWindows(ActivateProcessWindowProc, running);
    return started;
}

UInt32 FindProcessIdByExeName(const char* exeName) {
    if (exeName == nullptr)
        return 0;
    for (const UInt32 id : os::RunningProcessIds()) {
        // A process whose name cannot be had is passed over, and the search goes on.
        const auto name = os::ProcessProgramName(id);
        if (name && CHCompareTexts(name->c_str(), exeName, GS::CaseComparison::Insensitive) == 0)
            return id;
    }
    return 0;
}

BOOL ActivateProcessWindowProc(HWND window, LPARAM processId) {
    UInt32 owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != static_cast<UInt32>(processId))
        return 1;
    // Reached for a window of the wanted process only; the 0 returned below ends the enumeration,
    // so its further windows are left alone.
    SetForegroundWindow(window);
    SetActiveWindow(window);
    return 0;
}
