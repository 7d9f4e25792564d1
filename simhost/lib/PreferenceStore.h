// The host's preferences, kept in one JSON file: {"domain 0": {"Kubro": {"Export Unit": 2, ...}}}.
//
// The changes of a command are kept in memory and written together when they are persisted: under a
// lock that the writers of the file share, the file is read again, these changes alone are applied
// to what it holds, and the result is written atomically (a temporary file in the same folder,
// flushed, then renamed over the old one), so that a crash leaves either the old or the new file and
// two hosts at once lose nothing. A link is written through: the file that it names is replaced. A
// damaged part of the file (one that is not JSON, not of the layout above, or nested too deep) is
// reported and left out, never the valid rest; before a write over a damaged file, the file is kept
// beside it under a new name.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "FaultInjector.h"

namespace simhost {

// A preference file that exists but cannot be read at all: not a regular file, or a read error.
class PreferenceFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The valid part of a preference file's text, and what was left out: the whole text's fault, or the
// JSON pointer of each damaged part with its fault.
struct PreferenceText {
    nlohmann::json values = nlohmann::json::object();
    std::vector<std::string> damage;
};
PreferenceText ParsePreferences(std::string_view text, const std::string& source);

class PreferenceStore {
public:
    using Warn = std::function<void(const std::string&)>;

    // An empty path keeps the preferences in memory only. Throws PreferenceFileError.
    PreferenceStore(std::filesystem::path file, FaultInjector& faults, Warn warn);

    std::optional<nlohmann::json> Read(int domain, const std::string& key, const std::string& name) const;
    // Changes in memory, kept by the next Persist.
    void Set(int domain, const std::string& key, const std::string& name, nlohmann::json value);
    void Remove(int domain, const std::string& key);
    // Writes the changes since the last persist, when there are any, over what the file holds now;
    // the store then holds the file's values, those that other hosts wrote among them. Gives false
    // when they could not be kept: the store then holds what the file holds, and Failure() says why.
    bool Persist();
    const std::string& Failure() const { return failure; }

    // A change persisted at once.
    bool Write(int domain, const std::string& key, const std::string& name, nlohmann::json value);
    bool DeleteKey(int domain, const std::string& key);

    const std::filesystem::path& File() const { return file; }

private:
    // One Set (a name) or one Remove of a key (none).
    struct Change {
        std::string domain;
        std::string key;
        std::optional<std::string> name;
        nlohmann::json value;
    };
    static void Apply(const Change& change, nlohmann::json& into);
    void Record(Change change);

    void LoadFile();
    bool WriteFile(const std::filesystem::path& target, const std::vector<Change>& made);
    void ReportDamage(const std::string& text, const PreferenceText& parsed);
    bool KeepDamagedFile(const std::filesystem::path& target, mode_t mode);
    bool Fail(const std::string& reason);

    std::filesystem::path file;
    FaultInjector& faults;
    Warn warn;
    nlohmann::json values = nlohmann::json::object();
    nlohmann::json persisted = nlohmann::json::object(); // what the file held when it was last read
    std::vector<Change> changes;                         // since the last persist, in order
    std::optional<std::string> damagedText;              // the damaged bytes last reported
    bool damagedTextKept = false;                        // a copy of them is kept beside the file
    std::string failure;
};

} // namespace simhost
