/*
 * Runs a timer thread beside an import. The constructor starts it, the destructor sets a flag
 * under the mutex, wakes the thread and joins it, and a thread that sees no flag in time ends the
 * process.
 */
#include "scene/ImportWatchdog.h"

#include <charconv>
#include <cstdlib>
#include <unistd.h>

namespace simhost {

std::chrono::seconds ImportTimeLimit() {
    const char* text = std::getenv("KUBRO_IMPORT_SECONDS");
    int seconds = 0;
    if (text != nullptr) {
        const char* end = text + std::char_traits<char>::length(text);
        const auto [stop, error] = std::from_chars(text, end, seconds);
        // The whole text must be a number: "90" counts, while "90s", "0" and a value too large for
        // int fall back to the default.
        if (error == std::errc() && stop == end && seconds >= 1)
            return std::chrono::seconds(seconds);
    }
    return std::chrono::seconds(DefaultImportSeconds);
}

ImportWatchdog::ImportWatchdog(const std::filesystem::path& file) {
    const std::chrono::seconds limit = ImportTimeLimit();
    // Made before the thread starts, so that ending the program takes no allocation.
    const std::string message = "kubro: " + file.string() + ": the model import did not end within " +
                                std::to_string(limit.count()) + " s: the file is damaged or too large\n";
    watcher = std::thread([this, limit, message] {
        std::unique_lock lock(mutex);
        // The predicate is tested before waiting too, so an import that ends before the thread
        // gets here is not missed.
        if (ended.wait_for(lock, limit, [this] { return done; }))
            return;
        (void)!::write(STDERR_FILENO, message.data(), message.size());
        ::_exit(ImportTimedOutStatus);
    });
}

ImportWatchdog::~ImportWatchdog() {
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    // The lock is released first, so the woken thread can take it at once.
    ended.notify_one();
    watcher.join();
}

} // namespace simhost
