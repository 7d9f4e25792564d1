#include "SystemShell.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <strings.h>
#include <sys/wait.h>
#include <thread>

#include "DB/DB.h"

extern char** environ;

namespace os {

namespace {

// Starts xdg-open with the address as its only argument: no shell ever sees the address.
class DesktopShell : public SystemShell {
public:
    bool StartOpener(const std::string& address) override {
        posix_spawn_file_actions_t actions;
        if (posix_spawn_file_actions_init(&actions) != 0)
            return false;
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3); // the host's own files stay its own
        char program[] = "xdg-open";
        std::string argument = address;
        char* arguments[] = {program, argument.data(), nullptr};
        pid_t child = 0;
        const int failed = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0)
            return false;
        // The opener may run as long as the browser does; it is reaped aside so that the host never waits.
        std::thread([child] {
            while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return true;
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
    constexpr Int64 started = 42;
    if (verb == nullptr || std::string_view(verb) != "open" || file == nullptr || !os::IsWebAddress(file)) {
        DBPrintf("Refused to open \"%s\": only http and https addresses are opened\n",
                 file != nullptr ? file : "");
        return fileNotFound;
    }
    if (!os::CurrentShell().StartOpener(file)) {
        DBPrintf("Could not start the desktop's opener for \"%s\"\n", file);
        return fileNotFound;
    }
    return started;
}

bool MessageBeep(UInt32 type) {
    os::CurrentShell().Beep(type);
    return true;
}
