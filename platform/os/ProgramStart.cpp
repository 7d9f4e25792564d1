#include "ProgramStart.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace os {

namespace {

constexpr int errorPipeDescriptor = 3;

// Only async-signal-safe calls from here: the caller may have threads.
[[noreturn]] void ReportAndExit(int errorPipe, int error) {
    while (::write(errorPipe, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

[[noreturn]] void RunProgram(const char* program, char* const* argv, int errorPipe) {
    // The pipe moves to descriptor 3 first, so that putting /dev/null on 0 cannot hit it.
    const int moved = ::fcntl(errorPipe, F_DUPFD, errorPipeDescriptor);
    if (moved < 0)
        ReportAndExit(errorPipe, errno);
    if (moved != errorPipeDescriptor && ::dup2(moved, errorPipeDescriptor) < 0)
        ReportAndExit(moved, errno);
    if (::fcntl(errorPipeDescriptor, F_SETFD, FD_CLOEXEC) < 0)
        ReportAndExit(errorPipeDescriptor, errno);
    const int input = ::open("/dev/null", O_RDONLY);
    if (input < 0 || ::dup2(input, 0) < 0)
        ReportAndExit(errorPipeDescriptor, errno);
    ::close_range(errorPipeDescriptor + 1, ~0U, 0);
    if (::setsid() < 0)
        ReportAndExit(errorPipeDescriptor, errno);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::execve(program, argv, environ);
    ReportAndExit(errorPipeDescriptor, errno);
}

} // namespace

int StartDetached(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> texts;
    texts.reserve(arguments.size() + 1);
    texts.push_back(program);
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0)
        return errno;
    // The child only starts the program and ends, so that the program is left to init to reap.
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(errorPipe[0]);
        ::close(errorPipe[1]);
        return error;
    }
    if (child == 0) {
        ::close(errorPipe[0]);
        const pid_t grandchild = ::fork();
        if (grandchild < 0)
            ReportAndExit(errorPipe[1], errno);
        if (grandchild == 0)
            RunProgram(program.c_str(), argv.data(), errorPipe[1]);
        ::_exit(0);
    }
    ::close(errorPipe[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes without a word when the program replaced the grandchild.
    int error = 0;
    ssize_t got;
    while ((got = ::read(errorPipe[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(errorPipe[0]);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

} // namespace os
