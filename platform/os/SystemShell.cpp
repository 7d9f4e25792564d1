#include "SystemShell.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DB/DB.h"

extern char** environ;

namespace os {

namespace {

// Waits for a child of ours; its exit status, or -1 when it could not be waited for.
int WaitForChild(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts xdg-open with the address as its only argument: no shell ever sees the address. A short-lived
// child starts the opener and ends at once, so that the system, not the add-on, reaps the opener: the
// add-on keeps no thread and leaves no zombie, however long the browser runs.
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
        // Everything the child needs is made before the fork: it only spawns and exits.
        const pid_t starter = ::fork();
        if (starter == 0) {
            pid_t opener = 0;
            ::_exit(posix_spawnp(&opener, program, &actions, nullptr, arguments, environ) == 0 ? 0 : 1);
        }
        posix_spawn_file_actions_destroy(&actions);
        return starter > 0 && WaitForChild(starter) == 0;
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
