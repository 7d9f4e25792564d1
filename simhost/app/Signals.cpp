#include "Signals.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "StandardStreams.h"
#include "TemporaryFiles.h"

namespace simhost {

namespace {

ProgressWindow* interrupted = nullptr;
volatile std::sig_atomic_t promptWaiting = 0;
volatile std::sig_atomic_t promptInterrupted = 0;
volatile std::sig_atomic_t cancelHandled = 0; // the export's one Ctrl-C has come: the next ends the program

// Removes the temporary files that the add-on holds and ends the program by the signal's own action,
// so that whoever started it sees which signal ended it.
extern "C" void EndBySignal(int number) {
    RemoveRememberedTemporaries();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(number, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    raise(number);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    _exit(128 + number);
}

extern "C" void OnInterrupt(int number) {
    if (cancelHandled != 0)
        EndBySignal(number);
    if (promptWaiting != 0) {
        promptInterrupted = 1;
        return;
    }
    if (interrupted != nullptr)
        interrupted->RequestCancel();
    cancelHandled = 1;
}

// Ignores the signal, so that the call that caused it fails instead. A handler, unlike SIG_IGN, is not
// inherited by the programs that this one starts.
extern "C" void Ignore(int) {}

void Handle(int number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(number, &action, nullptr);
}

// At a prompt the read must end on the signal; elsewhere the calls that it interrupts go on.
void Install(bool restart) {
    Handle(SIGINT, OnInterrupt, restart ? SA_RESTART : 0);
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
    Handle(SIGPIPE, Ignore, SA_RESTART);
    Handle(SIGXFSZ, Ignore, SA_RESTART);
}

void RemoveTemporariesOnTermination() {
    for (const int number : {SIGTERM, SIGHUP}) {
        struct sigaction current {};
        // A signal ignored from the start (nohup) stays ignored.
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            Handle(number, EndBySignal, 0);
    }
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
