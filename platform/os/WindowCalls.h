// The window calls of the add-on, in their system's names, over the current desktop.
#pragma once

#include "Desktop.h"

using HWND = os::WindowId;
using LPARAM = Int64;
using BOOL = Int32;
using WNDENUMPROC = BOOL (*)(HWND window, LPARAM parameter);

constexpr Int32 SW_HIDE = 0;
constexpr Int32 SW_SHOWNORMAL = 1;
constexpr Int32 SW_SHOWMINNOACTIVE = 7;

// The active window when it is this process's, else 0.
HWND GetActiveWindow();
// Only SW_SHOWMINNOACTIVE (minimise, activate nothing) is served; other modes answer 0.
BOOL ShowWindow(HWND window, Int32 showCommand);
// Calls `callback` for each top-level window until it answers 0; answers 1 when it went through all.
BOOL EnumWindows(WNDENUMPROC callback, LPARAM parameter);
// The window's process id into *processId (0 when unknown); the answer is the same id.
UInt32 GetWindowThreadProcessId(HWND window, UInt32* processId);
BOOL SetForegroundWindow(HWND window);
// The desktop's activation also gives the focus: nothing is left to do. Answers the window.
HWND SetActiveWindow(HWND window);
