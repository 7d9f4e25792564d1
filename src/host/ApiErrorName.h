// The name of a host error code, for the debug output of a failed host call.
#pragma once

#include "GS/Types.h"

// The host's name of the error constant, "NO_ERROR" for 0; never null, static lifetime.
const char* ApiErrorName(const GSErrCode* code);
