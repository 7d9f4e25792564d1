// The codes that the add-on's exceptions carry to the host; the host's own API codes are APIERR_*.
#pragma once

#include "GS/Types.h"

namespace ErrorCodes {

constexpr GSErrCode NullPointer = -50;      // a missing model, object or buffer
constexpr GSErrCode OutOfMemory = -108;     // also a file that cannot be made or replaced
constexpr GSErrCode GeneralFailure = -7003; // a failed or cancelled run

} // namespace ErrorCodes
