// A line of a process's /proc status: its parent, its state, its signals.
#pragma once

#include <fstream>
#include <string>

namespace testsupport {

// The value of the line "NAME:\tVALUE" of the status of process `processId` ("self" for this one);
// empty when there is none (a process that was reaped).
inline std::string ProcessStatus(const std::string& processId, const std::string& name) {
    std::ifstream in("/proc/" + processId + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(name + ":"))
            return line.substr(line.find_first_not_of(" \t", name.size() + 1));
    return {};
}

} // namespace testsupport
