/*
 * Answers the add-on's window calls through whichever desktop is current when the call is made. A
 * window of 0 means none and is answered with 0 without asking the desktop.
 */
#include "WindowCalls.h"

HWND GetActiveWindow() {
    return os::CurrentDesktop().ActiveWindow();
}

BOOL ShowWindow(HWND window, Int32 showCommand) {
    if (showCommand != SW_SHOWMINNOACTIVE || window == 0)
        return 0;
    os::CurrentDesktop().Minimize(window);
    return 1;
}

BOOL EnumWindows(WNDENUMPROC callback, LPARAM parameter) {
    if (callback == nullptr)
        return 0;
    // The list is taken once, so windows that open or close during the callbacks do not change the
    // walk.
    for (const HWND window : os::CurrentDesktop().TopLevelWindows())
        if (callback(window, parameter) == 0)
            return 0;
    return 1;
}

UInt32 GetWindowThreadProcessId(HWND window, UInt32* processId) {
    const UInt32 id = window != 0 ? os::CurrentDesktop().ProcessOfWindow(window) : 0;
    if (processId != nullptr)
        *processId = id;
    return id;
}

BOOL SetForegroundWindow(HWND window) {
    if (window == 0)
        return 0;
    os::CurrentDesktop().Activate(window);
    return 1;
}

HWND SetActiveWindow(HWND window) {
    return window;
}
