// The signals of kubro-host: Ctrl-C, termination, a closed pipe, a file size limit, and standard
// streams that were closed.
#pragma once

#include "ProgressWindow.h"
#include "TerminalAnswers.h"

namespace simhost {

// A reader that went away never ends the program: a write to a closed pipe fails instead, as does a
// write past the file size limit (the programs it starts still get the usual SIGPIPE and SIGXFSZ).
// A closed standard stream is opened on /dev/null, so that no file that the program opens takes its
// number (os::HoldClosedStandardStreams).
void KeepOutputsSafe();

// SIGTERM and SIGHUP remove the temporary files that the add-on holds before they end the program.
void RemoveTemporariesOnTermination();

// Ctrl-C asks the export to cancel at its next poll and a second Ctrl-C ends the program, after the
// add-on's temporary files are removed; at a dialog's prompt, Ctrl-C closes the dialog as Esc would.
void CancelOnInterrupt(ProgressWindow& window);
PromptInterrupts& TerminalPromptInterrupts();

} // namespace simhost
