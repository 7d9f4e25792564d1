// The host's memory pointers and handles.
#pragma once

#include "GS/Types.h"

using GSPtr = char*;
using GSHandle = char**;
using GSSize = Int64;

// Flag 2 of BMAllocatePtr and BMAllocateHandle clears the new memory.
constexpr Int32 ALLOCATE_CLEAR = 2;

GSPtr BMAllocatePtr(GSSize size, Int32 flags, GSSize reserved);
void BMKillPtr(GSPtr* pointer);
GSHandle BMAllocateHandle(GSSize size, Int32 flags, GSSize reserved);
GSSize BMGetHandleSize(GSHandle handle);
// The result of the last allocation on this thread: 0, or -108 when it found no memory.
GSErrCode BMError();
void BMKillHandle(GSHandle* handle);
