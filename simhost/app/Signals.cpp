#include "Signals.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "StandardStreams.h"

namespace simhost {

namespace {

ProgressWindow* interrupted = nullptr;
volatile std::sig_atomic_t promptWaiting = 0;
volatile std::sig_atomic_t promptInterrupted = 0;
volatile std::sig_atomic_t cancelHandled = 0; // the export's one Ctrl-C has come: the next ends the program

extern "C" void OnInterrupt(int) {
    if (promptWaiting != 0) {
        promptInterrupted = 1;
        return;
    }
    if (interrupted != nullptr)
        interrupted->RequestCancel();
    cancelHandled = 1;
    std::signal(SIGINT, SIG_DFL);
}

// A handler, unlike SIG_IGN, is not inherited by the programs that this one starts.
extern "C" void OnBrokenPipe(int) {}

// At a prompt the read must end on the signal; elsewhere the calls that it interrupts go on.
void Install(bool restart) {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = restart ? SA_RESTART : 0;
    sigaction(SIGINT, &action, nullptr);
}

class Interrupts final : public PromptInterrupts {
public:
    void BeginWait() override {
        promptInterrupted = 0;
        promptWaiting = 1;
        if (cancelHandled == 0)
            Install(false);
    }
    bool EndWait() override {
        promptWaiting = 0;
        if (cancelHandled == 0)
            Install(true);
        std::clearerr(stdin);
        return promptInterrupted != 0;
    }
};

} // namespace

void KeepOutputsSafe() {
    os::HoldClosedStandardStreams();
    struct sigaction action {};
    action.sa_handler = OnBrokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
}

void CancelOnInterrupt(ProgressWindow& window) {
    interrupted = &window;
    Install(true);
}

PromptInterrupts& TerminalPromptInterrupts() {
    static Interrupts interrupts;
    return interrupts;
}

} // namespace simhost
