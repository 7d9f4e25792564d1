// The running processes, read from /proc.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GS/Types.h"

namespace os {

// The ids of the running processes, lowest first; empty when /proc cannot be read.
std::vector<UInt32> RunningProcessIds();
// The file name of the program that the process runs (the last name of its executable's path);
// none when the process has gone or its executable may not be read.
std::optional<std::string> ProcessProgramName(UInt32 processId);

} // namespace os
