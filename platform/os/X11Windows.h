// The top-level windows of an X11 desktop through the window manager's EWMH properties:
// _NET_CLIENT_LIST, _NET_WM_PID and _NET_ACTIVE_WINDOW. libX11 is loaded on first use, and only
// when DISPLAY is set; without it every call finds no windows and does nothing.
#pragma once

#include <vector>

#include "Desktop.h"

namespace os::x11 {

std::vector<WindowId> ClientWindows();
UInt32 ProcessOfWindow(WindowId window);
WindowId ActiveWindow();
void Minimize(WindowId window);
void Activate(WindowId window);

} // namespace os::x11
