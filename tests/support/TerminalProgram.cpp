/*
 * Runs a program at a pseudo-terminal and gathers what it shows. The constructor opens the
 * controlling side and spawns the child with the other side as its three standard streams. The
 * public waits are polling loops against a steady-clock deadline, and between checks they call
 * Read, which appends output to `shown`, so a program that writes much does not block on a full
 * terminal while a test waits for something else. Ended is the one place that polls for the exit
 * and stores the wait status; the other methods ask it before they use the process id.
 */
#include "TerminalProgram.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ProcessStatus.h"

extern char** environ;

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// The program's own waits are short; a test polls it this often.
constexpr std::chrono::milliseconds Step{5};

// Owns both spawn objects, so that they are destroyed on the throwing path too. A copy would
// destroy them twice.
struct Spawn {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
    Spawn() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~Spawn() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    Spawn(const Spawn&) = delete;
    Spawn& operator=(const Spawn&) = delete;
};

} // namespace

TerminalProgram::TerminalProgram(const std::vector<std::string>& arguments) {
    // O_NOCTTY keeps this process from gaining a controlling terminal, and O_CLOEXEC keeps the
    // controlling side out of the child.
    terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128] = {};
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0 ||
        ::ptsname_r(terminal, name, sizeof name) != 0) {
        if (terminal >= 0)
            ::close(terminal);
        throw std::runtime_error("terminal program: no pseudo-terminal");
    }
    // The pointers borrow from `arguments`, which outlives the spawn call; the list must end with
    // a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // In a session of its own the terminal that it opens becomes its controlling terminal. It starts
    // with Ctrl-C and SIGPIPE as a shell gives them, whatever this process does with them.
    Spawn spawn;
    posix_spawn_file_actions_addopen(&spawn.actions, STDIN_FILENO, name, O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&spawn.actions, STDIN_FILENO, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&spawn.actions, STDIN_FILENO, STDERR_FILENO);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGPIPE);
    sigset_t none;
    // A blocked mask and ignored signals both survive an exec, so the empty mask and the defaults
    // are set explicitly.
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&spawn.attributes, &defaults);
    posix_spawnattr_setsigmask(&spawn.attributes, &none);
    posix_spawnattr_setflags(&spawn.attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // No destructor runs after a constructor throws, so the terminal is closed here.
    if (posix_spawn(&child, argv[0], &spawn.actions, &spawn.attributes, argv.data(), environ) != 0) {
        ::close(terminal);
        throw std::runtime_error("terminal program: cannot start " + arguments[0]);
    }
}

TerminalProgram::~TerminalProgram() {
    // Once the child is reaped its id may belong to another process, so only a child not yet
    // reaped is killed.
    if (!Ended()) {
        ::kill(child, SIGKILL);
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(terminal);
}

void TerminalProgram::Read(Limit limit) {
    // A poll on a closed terminal would return at once and make the waiting loops spin, so this
    // sleeps for at most one step.
    if (terminalClosed) { // every end of the program's side is closed: nothing more will come
        std::this_thread::sleep_for(std::min(limit, Limit(Step)));
        return;
    }
    pollfd end{terminal, POLLIN, 0};
    if (::poll(&end, 1, static_cast<int>(limit.count())) <= 0)
        return;
    char buffer[4096];
    const ssize_t got = ::read(terminal, buffer, sizeof buffer);
    // When the program's side is closed, Linux reports the error EIO here rather than an end of
    // file, so every error but an interruption counts as closed.
    if (got > 0)
        shown.append(buffer, static_cast<std::size_t>(got));
    else if (got == 0 || errno != EINTR)
        terminalClosed = true;
}

// Reaps the child without blocking, and at most once: later calls answer from the stored status.
bool TerminalProgram::Ended() {
    int waited = 0;
    if (!status && ::waitpid(child, &waited, WNOHANG) == child)
        status = waited;
    return status.has_value();
}

std::string TerminalProgram::Status(const std::string& name) const {
    return ProcessStatus(std::to_string(child), name);
}

// Searches everything shown since the start, so text from before the call matches at once.
bool TerminalProgram::WaitForText(const std::string& text, Limit limit) {
    const Clock::time_point end = Clock::now() + limit;
    while (shown.find(text) == std::string::npos && Clock::now() < end)
        Read(Step);
    return shown.find(text) != std::string::npos;
}

bool TerminalProgram::WaitUntilAsleep(Limit limit) {
    const Clock::time_point end = Clock::now() + limit;
    for (;;) {
        if (Status("State").starts_with("S"))
            return true;
        if (Ended() || Clock::now() >= end)
            return false;
        Read(Step);
    }
}

bool TerminalProgram::Signal(int signal, Limit limit) {
    if (Ended() || ::kill(child, signal) != 0)
        return false;
    // Signal n is bit n - 1 of the hexadecimal masks: SIGINT, 2, is mask 0x2. `signal` must
    // therefore be 1 to 64.
    const std::uint64_t bit = std::uint64_t{1} << (signal - 1);
    // Looks at the signals pending for the main thread and for the whole process; an empty value
    // parses as 0, not pending.
    const auto pending = [this, bit] {
        return ((std::strtoull(Status("SigPnd").c_str(), nullptr, 16) |
                 std::strtoull(Status("ShdPnd").c_str(), nullptr, 16)) &
                bit) != 0;
    };
    const Clock::time_point end = Clock::now() + limit;
    for (;;) {
        if (Ended() || !pending())
            return true;
        if (Clock::now() >= end)
            return false;
        Read(Step);
    }
}

// The result is the raw wait status, to be taken apart with WIFEXITED and its kin; it is empty
// when the limit passes first.
std::optional<int> TerminalProgram::WaitForEnd(Limit limit) {
    const Clock::time_point end = Clock::now() + limit;
    while (!Ended() && Clock::now() < end)
        Read(Step);
    return status;
}

} // namespace testsupport
