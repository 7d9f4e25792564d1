// The host's debug output: printf-style text to the host's log, and a channel onto it.
#pragma once

#include "GS/OChannel.h"

// Formats printf-style and appends the text to the host's debug output.
void DBPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A channel whose bytes go to the host's debug output.
extern GS::OChannel& dbChannel;
