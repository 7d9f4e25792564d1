// The host's progress window on stderr: a bar redrawn in place on a terminal, one line per phase
// otherwise.
#pragma once

#include "ProgressWindow.h"

namespace simhost {

// Draws `window`'s events from now on.
void ShowProgress(ProgressWindow& window, bool onTerminal);

} // namespace simhost
