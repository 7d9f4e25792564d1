#include "SystemShell.h"

#include <exception>
#include <string_view>
#include <strings.h>

#include "DB/DB.h"
#include "ProgramStart.h"

namespace os {

namespace {

// Starts xdg-open, found in PATH, with the address as its only argument: no shell ever sees the address. It
// is started detached, so that the system, not the add-on, reaps it: the add-on keeps no thread and leaves no
// zombie, however long the browser runs.
class DesktopShell : public SystemShell {
public:
    bool StartOpener(const std::string& address) override {
        return StartProgramByName("xdg-open", {address}) == 0;
    }

    // The desktop has no system beep to give; the host program shows none.
    void Beep(UInt32) override {}
};

DesktopShell desktopShell;
SystemShell* chosenShell = nullptr;

bool IsWebAddress(std::string_view address) {
    const auto startsWith = [address](std::string_view scheme) {
        return address.size() > scheme.size() &&
               ::strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
    };
    return startsWith("http://") || startsWith("https://");
}

} // namespace

SystemShell& CurrentShell() {
    return chosenShell != nullptr ? *chosenShell : desktopShell;
}

SystemShell* SetShell(SystemShell* shell) {
    SystemShell* previous = chosenShell;
    chosenShell = shell;
    return previous;
}

} // namespace os

Int64 ShellExecuteA(void*, const char* verb, const char* file, const char*, const char*, Int32) {
    constexpr Int64 fileNotFound = 2;
    constexpr Int64 opened = 42;
    if (verb == nullptr || std::string_view(verb) != "open" || file == nullptr || !os::IsWebAddress(file)) {
        DBPrintf("Refused to open \"%s\": only http and https addresses are opened\n",
                 file != nullptr ? file : "");
        return fileNotFound;
    }
    bool started = false;
    try {
        started = os::CurrentShell().StartOpener(file);
    } catch (const std::exception&) {
        // The add-on's call of the system never throws: no memory for the argument is no opener.
    }
    if (!started) {
        DBPrintf("Could not start the desktop's opener for \"%s\"\n", file);
        return fileNotFound;
    }
    return opened;
}

bool MessageBeep(UInt32 type) {
    os::CurrentShell().Beep(type);
    return true;
}
