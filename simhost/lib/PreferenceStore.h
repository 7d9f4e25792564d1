// The host's preferences, kept in one JSON file: {"domain 0": {"Kubro": {"Export Unit": 2, ...}}}.
//
// Every change is written at once and atomically (a temporary file in the same folder, flushed, then
// renamed over the old one), so that a crash leaves either the old or the new file. A damaged file
// reads as an empty store with one warning; it is never half read.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "FaultInjector.h"

namespace simhost {

class PreferenceStore {
public:
    using Warn = std::function<void(const std::string&)>;

    // An empty path keeps the preferences in memory only.
    PreferenceStore(std::filesystem::path file, FaultInjector& faults, Warn warn);

    std::optional<nlohmann::json> Read(int domain, const std::string& key, const std::string& name) const;
    // Gives false when the file could not be replaced; the store then keeps what the file holds.
    bool Write(int domain, const std::string& key, const std::string& name, nlohmann::json value);
    bool DeleteKey(int domain, const std::string& key);

    const std::filesystem::path& File() const { return file; }

private:
    void LoadFile();
    bool SaveFile(const nlohmann::json& next);

    std::filesystem::path file;
    FaultInjector& faults;
    Warn warn;
    nlohmann::json values = nlohmann::json::object();
};

} // namespace simhost
