/*
 * Takes process ids from the numeric entry names in /proc, and a program's name from the target of
 * its process's exe link.
 */
#include "Processes.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace os {

std::vector<UInt32> RunningProcessIds() {
    std::vector<UInt32> ids;
    std::error_code error;
    // Opening and advancing report through error instead of throwing; a failure ends the loop and
    // keeps the ids found so far.
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        UInt32 id = 0;
        const auto [last, fault] = std::from_chars(name.data(), name.data() + name.size(), id);
        // The whole name must be a number: "123" passes, "12ab" stops early, "self" sets fault.
        if (fault == std::errc() && last == name.data() + name.size() && id != 0)
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::optional<std::string> ProcessProgramName(UInt32 processId) {
    std::error_code error;
    const std::filesystem::path executable =
        std::filesystem::read_symlink("/proc/" + std::to_string(processId) + "/exe", error);
    if (error || !executable.has_filename())
        return std::nullopt;
    return executable.filename().string();
}

} // namespace os
