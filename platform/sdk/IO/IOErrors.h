// Status codes of the host's file library; 0 is no error.
#pragma once

#include "GS/Types.h"

namespace IO {

constexpr GSErrCode FileNotFound = -1201;
constexpr GSErrCode AccessDenied = -1202;
constexpr GSErrCode FileNotOpen = -1203;
constexpr GSErrCode WriteFailed = -1204;
constexpr GSErrCode ReadFailed = -1205;
constexpr GSErrCode CloseFailed = -1206;
constexpr GSErrCode BadLocation = -1207;

} // namespace IO
