// A program of the build run at a pseudo-terminal of its own, as a user at a terminal runs it: its
// standard streams are the terminal, and it leads a session of its own. The test reads what the
// terminal shows and signals the program; a program that still runs when the object goes is killed.
// Every wait is bounded, so that a program that hangs fails the test instead of stopping it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class TerminalProgram {
public:
    using Limit = std::chrono::milliseconds;

    // Starts the program `arguments[0]`, without a shell; throws when it cannot.
    explicit TerminalProgram(const std::vector<std::string>& arguments);
    ~TerminalProgram();
    TerminalProgram(const TerminalProgram&) = delete;
    TerminalProgram& operator=(const TerminalProgram&) = delete;

    // Whether the terminal shows `text` within `limit`.
    bool WaitForText(const std::string& text, Limit limit);
    // Whether the program sleeps within `limit`, as it does in a read that waits for the user.
    bool WaitUntilAsleep(Limit limit);
    // Sends `signal` and tells whether the program took it (or ended) within `limit`: a second signal
    // of the same number sent before would be lost.
    bool Signal(int signal, Limit limit);
    // The program's wait status, when it ended within `limit`.
    std::optional<int> WaitForEnd(Limit limit);
    // Everything that the terminal showed so far.
    const std::string& Shown() const { return shown; }

private:
    // Reads what the terminal shows for up to `limit`.
    void Read(Limit limit);
    bool Ended();
    // The value of a line "NAME:\tVALUE" of the program's /proc status; empty when there is none.
    std::string Status(const std::string& name) const;

    int terminal = -1; // the pseudo-terminal's controlling side
    bool terminalClosed = false;
    pid_t child = -1;
    std::optional<int> status;
    std::string shown;
};

} // namespace testsupport
