#include "StandInCinema4D.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "RunProgram.h"

namespace testsupport {

StandInRecords::StandInRecords(const std::filesystem::path& folder, int staySeconds) : folder(folder) {
    std::filesystem::create_directories(folder);
    ::setenv("KUBRO_C4D_RECORDS", folder.c_str(), 1);
    ::setenv("KUBRO_C4D_STAY_SECONDS", std::to_string(staySeconds).c_str(), 1);
}

namespace {

// Whether the process is a stand-in that records into `folder`: a process id may have been given
// again once a stand-in ended, and only our own stand-ins are ended.
bool RecordsInto(int processId, const std::filesystem::path& folder) {
    // The entries in this file are separated by NUL bytes. If the process is gone, nothing can be
    // read and the answer is false.
    std::ifstream in("/proc/" + std::to_string(processId) + "/environ", std::ios::binary);
    const std::string wanted = "KUBRO_C4D_RECORDS=" + folder.string();
    for (std::string entry; std::getline(in, entry, '\0');)
        if (entry == wanted)
            return true;
    return false;
}

} // namespace

StandInRecords::~StandInRecords() {
    WaitForStarts(0);
    // SIGKILL, which no signal mask holds back: a stand-in that a faulty start left with its signals
    // blocked would otherwise stay its whole time, and keep the test runner's output open.
    for (const int processId : seen)
        if (RecordsInto(processId, folder))
            ::kill(processId, SIGKILL);
    ::unsetenv("KUBRO_C4D_RECORDS");
    ::unsetenv("KUBRO_C4D_STAY_SECONDS");
}

std::vector<StandInStart> StandInRecords::WaitForStarts(std::size_t count) {
    std::vector<StandInStart> starts;
    for (int attempt = 0; attempt < 500; ++attempt) {
        starts.clear();
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().extension() != ".start")
                continue;
            std::ifstream in(entry.path());
            StandInStart start;
            in >> start.processId >> start.sessionId >> std::hex >> start.blockedSignals >>
                start.ignoredSignals;
            in.ignore();
            for (std::string line; std::getline(in, line);)
                start.arguments.push_back(line);
            starts.push_back(start);
        }
        if (starts.size() >= count)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (const StandInStart& start : starts)
        if (std::find(seen.begin(), seen.end(), start.processId) == seen.end())
            seen.push_back(start.processId);
    return starts;
}

std::filesystem::path InstalledStandIn(bool withImporter) {
    return BuiltProgram(std::string("tests/c4d/") + (withImporter ? "with-importer" : "without-importer") +
                        "/Cinema 4D");
}

std::filesystem::path CopyStandIn(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path copy = folder / name;
    std::filesystem::copy_file(InstalledStandIn(true), copy,
                               std::filesystem::copy_options::overwrite_existing);
    return copy;
}

bool ProcessRuns(int processId) {
    std::ifstream status("/proc/" + std::to_string(processId) + "/stat");
    // The name stands in parentheses and may hold blanks: the state follows the last ')'.
    std::string line;
    if (!std::getline(status, line))
        return false;
    const std::size_t close = line.rfind(')');
    // In "4242 (Cinema 4D) S 1" the last ')' is at 15 and the state at 17; 'Z' marks a zombie.
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

} // namespace testsupport
