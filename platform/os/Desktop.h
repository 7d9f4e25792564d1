// What the add-on asks of the desktop to hand a file to another program: start the program file, and
// find, minimise and bring to the front the top-level windows of the running programs.
// The real desktop starts programs detached and reaches the windows through X11 when a display
// is there, and finds no windows otherwise; tests put a recording double in its place.
#pragma once

#include <string>
#include <vector>

#include "GS/Types.h"

namespace os {

using WindowId = UInt64; // 0 is no window

class Desktop {
public:
    virtual ~Desktop() = default;

    // Starts the program file at the absolute `path` with `arguments`, not waited for and never
    // looked for in PATH; `showCommand` is the system's show mode (a desktop without one ignores it).
    // Gives 0 once it runs, else an errno; EINVAL for a path that is not absolute.
    virtual int StartProgramFile(const std::string& path, const std::vector<std::string>& arguments,
                                 Int32 showCommand) = 0;
    // The top-level windows, in the desktop's own order (oldest first).
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    // The id of the process that owns the window, 0 when the desktop does not know it.
    virtual UInt32 ProcessOfWindow(WindowId window) = 0;
    // The active window when it belongs to this process, else 0.
    virtual WindowId ActiveWindow() = 0;
    // Minimises the window without activating another.
    virtual void Minimize(WindowId window) = 0;
    // Brings the window to the front and gives it the input focus.
    virtual void Activate(WindowId window) = 0;
};

// The desktop in use; the real one unless another was set.
Desktop& CurrentDesktop();
// Puts a desktop in place of the real one (null: the real one again); gives the one set before.
Desktop* SetDesktop(Desktop* desktop);

} // namespace os
