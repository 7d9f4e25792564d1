#include "ProgramStart.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace os {

namespace {

// What the two short-lived children share with the caller: they run in its memory (as a vfork
// child does), so that a start costs the same whatever the size of the host.
struct Start {
    const char* program;
    char* const* argv;
    char* stack; // the grandchild's
    int error = 0;
};

constexpr std::size_t StackSize = 64 * 1024;

// Only async-signal-safe calls from here on, and nothing that the caller's memory would keep.
int RunProgram(void* shared) {
    Start& start = *static_cast<Start*>(shared);
    for (int number = 1; number < NSIG; ++number) {
        struct sigaction action {};
        if (::sigaction(number, nullptr, &action) == 0 && action.sa_handler != SIG_DFL &&
            (action.sa_handler != SIG_IGN || number == SIGPIPE)) {
            action.sa_handler = SIG_DFL;
            action.sa_flags = 0;
            ::sigaction(number, &action, nullptr);
        }
    }
    const int input = ::open("/dev/null", O_RDONLY);
    if (::setsid() < 0 || input < 0 || ::dup2(input, 0) < 0) {
        start.error = errno;
        ::_exit(127);
    }
    ::close_range(3, ~0U, 0);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(start.program, start.argv, environ);
    start.error = errno;
    ::_exit(127);
}

// Starts the program and ends at once: the program is then the system's to reap. CLONE_VFORK
// holds it until the program runs or has failed, so the error is known when it ends.
int StartAndLeave(void* shared) {
    Start& start = *static_cast<Start*>(shared);
    if (::clone(RunProgram, start.stack + StackSize, CLONE_VM | CLONE_VFORK | SIGCHLD, shared) < 0)
        start.error = errno;
    ::_exit(0);
}

// The first executable of that name in PATH's folders, as execvp would find it; empty when none is.
std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    for (;;) {
        const std::size_t end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        const std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + name;
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string_view::npos)
            return {};
        folders.remove_prefix(end + 1);
    }
}

// Starts the program file at `path` (found already: the children may call nothing that allocates)
// with `programName` as its argv[0].
int StartResolved(const std::string& path, const std::string& programName,
                  const std::vector<std::string>& arguments) {
    std::vector<std::string> texts;
    texts.reserve(arguments.size() + 1);
    texts.push_back(programName);
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    void* stacks = ::mmap(nullptr, 2 * StackSize, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stacks == MAP_FAILED)
        return errno;
    Start start{path.c_str(), argv.data(), static_cast<char*>(stacks) + StackSize};
    // No signal handler of the host may run in the children, which share its memory.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t child = ::clone(StartAndLeave, static_cast<char*>(stacks) + StackSize,
                                CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
    const int cloneError = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (child < 0) {
        ::munmap(stacks, 2 * StackSize);
        return cloneError;
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    ::munmap(stacks, 2 * StackSize);
    return start.error;
}

} // namespace

int StartProgramFile(const std::string& path, const std::vector<std::string>& arguments) {
    if (path.empty() || path.front() != '/')
        return EINVAL;
    return StartResolved(path, path, arguments);
}

int StartProgramByName(const std::string& name, const std::vector<std::string>& arguments) {
    if (name.find('/') != std::string::npos)
        return EINVAL;
    const std::string path = name.empty() ? std::string() : FindOnPath(name);
    if (path.empty())
        return ENOENT;
    return StartResolved(path, name, arguments);
}

} // namespace os
