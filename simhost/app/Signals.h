// The signals of kubro-host: Ctrl-C, a closed pipe, and standard streams that were closed.
#pragma once

#include "ProgressWindow.h"
#include "TerminalAnswers.h"

namespace simhost {

// A reader that went away never ends the program: a write to a closed pipe fails instead (the
// programs it starts still get the usual SIGPIPE). A closed standard stream is opened on /dev/null,
// so that no file that the program opens takes its number (os::HoldClosedStandardStreams).
void KeepOutputsSafe();

// Ctrl-C asks the export to cancel at its next poll and a second Ctrl-C ends the program; at a
// dialog's prompt, Ctrl-C closes the dialog as Esc would.
void CancelOnInterrupt(ProgressWindow& window);
PromptInterrupts& TerminalPromptInterrupts();

} // namespace simhost
