// Result codes of the image calls; 0 is success.
#pragma once

#include "GS/Types.h"

namespace GX {

constexpr GSErrCode ImageUnsupportedType = -3101; // the calls cannot write or read this file type
constexpr GSErrCode ImageBadData = -3102;         // the bytes are no picture, or a damaged one
constexpr GSErrCode ImageBadPixMap = -3103;       // no pixel map, no pixels, or an unsupported pixel type
constexpr GSErrCode ImageNoMemory = -3104;

} // namespace GX
