// The stand-in Cinema 4D of tests/c4d-standin: copies of it under names of a test's choosing, and
// what each start of it recorded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct StandInStart {
    int processId = 0;
    int sessionId = 0;
    std::uint64_t blockedSignals = 0; // bit N-1 for signal N, as /proc shows them
    std::uint64_t ignoredSignals = 0;
    std::vector<std::string> arguments;
};

// Sets where the stand-in records its starts and how long it stays running, for the lifetime of
// the scope; the stand-ins that it saw start are ended with it.
class StandInRecords {
public:
    explicit StandInRecords(const std::filesystem::path& folder, int staySeconds = 0);
    ~StandInRecords();
    StandInRecords(const StandInRecords&) = delete;
    StandInRecords& operator=(const StandInRecords&) = delete;

    // The starts recorded so far, waiting up to a few seconds for at least `count` of them.
    std::vector<StandInStart> WaitForStarts(std::size_t count);

private:
    std::filesystem::path folder;
    std::vector<int> seen;
};

// The installed stand-in, "Cinema 4D" beside a plugins tree with the importer or without it.
std::filesystem::path InstalledStandIn(bool withImporter);
// A copy of the stand-in as `folder`/`name`.
std::filesystem::path CopyStandIn(const std::filesystem::path& folder, const std::string& name);
// Whether the process runs (and is no zombie).
bool ProcessRuns(int processId);

} // namespace testsupport
