// Hands an export file to Cinema 4D: starts the executable with the file, and when Cinema 4D is
// running already, brings its first top-level window to the front.
#pragma once

#include "GS/Types.h"
#include "WindowCalls.h"

// Starts the executable file at `executablePath` with `exportPath` as its one argument, not waited
// for; the path must be absolute, and the file is started as it stands, never looked for in PATH.
// When a process of the executable's file name runs, the start is hidden, the host's active window is
// minimised and the running instance's first top-level window is activated; else the start is shown
// normally. True when the executable could be started; the windows' results are not looked at.
bool LaunchOrActivateC4D(const char* exportPath, const char* executablePath);

// The id of the first running process (lowest id) whose program's file name equals `exeName`,
// compared without regard to case; 0 when none runs or the processes cannot be listed.
UInt32 FindProcessIdByExeName(const char* exeName);

// Window-enumeration callback: activates `window` and answers 0 (stop) when it belongs to the
// process `processId`; answers 1 (go on) for any other window.
BOOL ActivateProcessWindowProc(HWND window, LPARAM processId);
