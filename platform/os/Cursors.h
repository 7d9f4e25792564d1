// The system's cursors in the system's own names. The host owns the windows under the cursor, so
// showing the wait cursor is a call to the host.
#pragma once

#include "GS/Types.h"

using HCURSOR = const void*;
constexpr Int32 IDC_WAIT = 32514;

// The system's cursor `cursorId` when `module` is null; null for any other (only IDC_WAIT is known).
HCURSOR LoadCursorA(void* module, Int32 cursorId);
// Shows the cursor; gives the one shown before, which is not known here (null).
HCURSOR SetCursor(HCURSOR cursor);
