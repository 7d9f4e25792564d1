// Bounds the time of a model import: assimp can spin for ever on a damaged file (a binary PLY cut
// short), and the host program must not hang on it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace simhost {

// How long an import may take: KUBRO_IMPORT_SECONDS from the environment (a whole number of
// seconds from 1), else DefaultImportSeconds.
constexpr int DefaultImportSeconds = 120;
// The exit status of a program ended by the watchdog, as timeout(1) gives.
constexpr int ImportTimedOutStatus = 124;
std::chrono::seconds ImportTimeLimit();

// While it lives, a thread waits for it to end; when the limit passes first, the program ends with
// ImportTimedOutStatus after one line on standard error naming the file: a stuck import cannot be
// stopped in any other way.
class ImportWatchdog {
public:
    explicit ImportWatchdog(const std::filesystem::path& file);
    ImportWatchdog(const ImportWatchdog&) = delete;
    ImportWatchdog& operator=(const ImportWatchdog&) = delete;
    ~ImportWatchdog();

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watcher;
};

} // namespace simhost
