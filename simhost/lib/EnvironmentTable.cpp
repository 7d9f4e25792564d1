// The environment calls of the host table.
#include <cstring>

#include "HostLibrary.h"
#include "ServiceTables.h"
#include "UserFolders.h"

namespace simhost {

namespace {

// The pointer is tested before the fault rules are asked: Check counts down a rule's skip and
// times, and a call with a null pointer uses up neither.
KHErr GetCurrentWindow(KHHost* host, KHWindowInfo* window) {
    HostLibrary& library = HostLibrary::Of(host);
    if (window == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("environment.getCurrentWindow"))
        return fault;
    *window = library.Environment().currentWindow;
    return KH_NOERROR;
}

// Nothing is stored until the checks have passed, so a refused window leaves both the current
// window and the history as they were.
KHErr ChangeWindow(KHHost* host, const KHWindowInfo* window) {
    HostLibrary& library = HostLibrary::Of(host);
    if (window == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("environment.changeWindow"))
        return fault;
    if (window->typeID < KH_WINDOW_FLOORPLAN || window->typeID > KH_WINDOW_3D)
        return KH_ERR_BADPARS;
    library.Environment().currentWindow = *window;
    // The history also takes a window that was already current, so it counts successful calls, not
    // real changes.
    library.Environment().windowChanges.push_back(*window);
    return KH_NOERROR;
}

KHErr GetSpecialFolder(KHHost* host, int32_t folder, char* path, int32_t pathSize) {
    HostLibrary& library = HostLibrary::Of(host);
    if (path == nullptr || pathSize <= 0)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("environment.getSpecialFolder", std::to_string(folder)))
        return fault;
    const auto located = library.Environment().folders.Locate(folder);
    if (!located) {
        if (!HomeFolder()) // the default folders lie under it: the add-on's failure would give no reason
            library.Environment().WriteDebug("the host has no special folder " + std::to_string(folder) +
                                             ": no home folder: " + NoHomeFolderReason() + "\n");
        return KH_ERR_BADPARS;
    }
    const std::string text = located->string();
    if (text.size() >= static_cast<std::size_t>(pathSize))
        return KH_ERR_BADPARS;
    std::memcpy(path, text.c_str(), text.size() + 1);
    return KH_NOERROR;
}

KHErr GetProjectInfo(KHHost* host, KHProjectInfo* info) {
    HostLibrary& library = HostLibrary::Of(host);
    if (info == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("environment.getProjectInfo"))
        return fault;
    const ProjectState& project = library.Environment().project;
    const std::string location = project.location.string();
    const std::string shared = project.sharedLocation.string();
    // Both texts are measured before the record is touched, so a failure leaves the caller's
    // record unchanged and the copies below have room for their NULs.
    if (location.size() >= sizeof info->location || shared.size() >= sizeof info->sharedLocation)
        return KH_ERR_GENERAL;
    *info = KHProjectInfo{};
    // Untitled needs both locations empty: with a shared location alone, untitled is 0 and
    // teamwork is 1.
    info->untitled = location.empty() && shared.empty() ? 1 : 0;
    info->teamwork = shared.empty() ? 0 : 1;
    std::memcpy(info->location, location.c_str(), location.size() + 1);
    std::memcpy(info->sharedLocation, shared.c_str(), shared.size() + 1);
    return KH_NOERROR;
}

// A window value of 0 is still returned with KH_NOERROR, so a caller must look at the value as
// well as the error code.
KHErr GetMainWindow(KHHost* host, uint64_t* window) {
    HostLibrary& library = HostLibrary::Of(host);
    if (window == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("environment.getMainWindow"))
        return fault;
    *window = library.Environment().mainWindow;
    return KH_NOERROR;
}

KHErr ShowAlert(KHHost* host, const KHAlert* alert, int32_t* pressed) {
    HostLibrary& library = HostLibrary::Of(host);
    if (alert == nullptr || pressed == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("environment.showAlert"))
        return fault;
    // A std::string must not be built from a null pointer, so a text left out of the alert becomes
    // an empty one.
    const auto text = [](const char* value) { return std::string(value != nullptr ? value : ""); };
    AlertRecord record{
        alert->alertType, text(alert->title), text(alert->largeText), text(alert->smallText), {}};
    // Empty buttons are skipped, so a place in the list need not be the button's number: with
    // button2 empty, button3 is the second entry.
    for (const char* button : {alert->button1, alert->button2, alert->button3})
        if (!text(button).empty())
            record.buttons.push_back(text(button));
    HostEnvironment& environment = library.Environment();
    // The alert is recorded before the hook runs, so the hook already finds it in the list.
    environment.alerts.push_back(record);
    *pressed = environment.answerAlert ? environment.answerAlert(environment.alerts.back()) : 1;
    return KH_NOERROR;
}

KHErr DebugOutput(KHHost* host, const char* text) {
    HostLibrary& library = HostLibrary::Of(host);
    if (text == nullptr)
        return KH_ERR_BADPARS;
    library.Environment().WriteDebug(text);
    return KH_NOERROR;
}

KHErr ShowWaitCursor(KHHost* host) {
    HostLibrary& library = HostLibrary::Of(host);
    if (const KHErr fault = library.Faults().Check("environment.showWaitCursor"))
        return fault;
    // Calls failed by a rule are not counted.
    ++library.Environment().waitCursorShown;
    return KH_NOERROR;
}

KHErr HoldTemporaryFile(KHHost* host, const char* path, uint8_t held) {
    HostLibrary& library = HostLibrary::Of(host);
    if (path == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("environment.holdTemporaryFile"))
        return fault;
    auto& temporaries = library.Environment().heldTemporaries;
    if (held == 0) {
        temporaries.erase(path);
        return KH_NOERROR;
    }
    const auto entry = temporaries.try_emplace(path, path).first;
    if (entry->second.Remembered())
        return KH_NOERROR;
    temporaries.erase(entry);
    return KH_ERR_MEMFULL;
}

const KHEnvironmentFunctions table = {
    sizeof(KHEnvironmentFunctions),
    GetCurrentWindow,
    ChangeWindow,
    GetSpecialFolder,
    GetProjectInfo,
    GetMainWindow,
    ShowAlert,
    DebugOutput,
    ShowWaitCursor,
    HoldTemporaryFile,
};

} // namespace

const KHEnvironmentFunctions* EnvironmentTable() {
    return &table;
}

} // namespace simhost
