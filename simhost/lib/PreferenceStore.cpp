#include "PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "JsonInput.h"

namespace simhost {

namespace {

using nlohmann::json;

// Damaged files kept beside the preference file: ".damaged", then ".damaged-2" and on.
constexpr int MaxDamagedCopies = 100;

std::string DomainName(int domain) {
    return "domain " + std::to_string(domain);
}

// A new file of its own: never one that is there already, nor through a link. Gives 0 or the errno.
int WriteWhole(const std::filesystem::path& path, const std::string& text) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return errno;
    std::size_t done = 0;
    int error = 0;
    while (error == 0 && done < text.size()) {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written > 0)
            done += static_cast<std::size_t>(written);
        else if (written < 0 && errno != EINTR)
            error = errno;
    }
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(path.c_str());
    return error;
}

std::string Pointer(const std::string& domain, const std::string& key = {}) {
    json::json_pointer pointer = json::json_pointer() / domain;
    return (key.empty() ? pointer : pointer / key).to_string();
}

} // namespace

PreferenceText ParsePreferences(std::string_view text, const std::string& source) {
    PreferenceText result;
    ParsedJson parsed;
    try {
        parsed = ParseJson(text, source);
    } catch (const JsonInputError& error) {
        result.damage.push_back(error.what());
        return result;
    }
    if (parsed.tooDeep)
        result.damage.push_back(source + ": " + *parsed.tooDeep + ": nested deeper than " +
                                std::to_string(MaxJsonDepth) + " levels");
    // What the parse kept of a value too deep is cut short: the whole named value goes.
    for (const std::string& deep : parsed.allTooDeep) {
        json::json_pointer named(deep);
        for (auto depth = std::count(deep.begin(), deep.end(), '/'); depth > 3; --depth)
            named = named.parent_pointer();
        const json::json_pointer holder = named.parent_pointer();
        if (parsed.value.contains(holder) && parsed.value.at(holder).is_object())
            parsed.value.at(holder).erase(named.back());
    }
    if (!parsed.value.is_object()) {
        result.damage.push_back(source + ": not an object of domains");
        return result;
    }
    for (auto& [domain, keys] : parsed.value.items()) {
        if (!keys.is_object()) {
            result.damage.push_back(source + ": " + Pointer(domain) + ": not an object of keys");
            continue;
        }
        json& kept = result.values[domain] = json::object();
        for (auto& [key, names] : keys.items()) {
            if (names.is_object())
                kept[key] = std::move(names);
            else
                result.damage.push_back(source + ": " + Pointer(domain, key) + ": not an object of values");
        }
    }
    return result;
}

PreferenceStore::PreferenceStore(std::filesystem::path file, FaultInjector& faults, Warn warn)
    : file(std::move(file)), faults(faults), warn(std::move(warn)) {
    LoadFile();
}

void PreferenceStore::LoadFile() {
    if (file.empty())
        return;
    std::optional<std::string> text;
    try {
        text = ReadRegularFile(file);
    } catch (const JsonInputError& error) {
        throw PreferenceFileError(std::string("the preference file ") + error.what());
    }
    if (!text)
        return; // no file yet: an empty store
    PreferenceText parsed = ParsePreferences(*text, file.string());
    values = persisted = std::move(parsed.values);
    if (parsed.damage.empty())
        return;
    damagedText = std::move(*text);
    const std::size_t more = parsed.damage.size() - 1;
    warn("the preference file is damaged: " + parsed.damage.front() +
         (more > 0 ? " (and " + std::to_string(more) + " more)" : "") +
         (values.empty() ? "; starting from empty preferences" : "; its other values are kept") +
         "; the file is kept under a new name before it is written");
}

std::optional<json> PreferenceStore::Read(int domain, const std::string& key, const std::string& name) const {
    const auto d = values.find(DomainName(domain));
    if (d == values.end())
        return std::nullopt;
    const auto k = d->find(key);
    if (k == d->end())
        return std::nullopt;
    const auto n = k->find(name);
    if (n == k->end())
        return std::nullopt;
    return *n;
}

void PreferenceStore::Set(int domain, const std::string& key, const std::string& name, json value) {
    if (const auto stored = Read(domain, key, name); stored && *stored == value)
        return;
    values[DomainName(domain)][key][name] = std::move(value);
    changed = true;
}

void PreferenceStore::Remove(int domain, const std::string& key) {
    const auto d = values.find(DomainName(domain));
    if (d != values.end() && d->erase(key) > 0)
        changed = true;
}

bool PreferenceStore::Write(int domain, const std::string& key, const std::string& name, json value) {
    Set(domain, key, name, std::move(value));
    return Persist();
}

bool PreferenceStore::DeleteKey(int domain, const std::string& key) {
    Remove(domain, key);
    return Persist();
}

bool PreferenceStore::Persist() {
    if (!changed)
        return true;
    changed = false;
    if (!file.empty()) {
        std::error_code error;
        if (!file.parent_path().empty())
            std::filesystem::create_directories(file.parent_path(), error);
        if (error)
            return Fail(file.parent_path().string() + " cannot be made: " + error.message());
        if (damagedText && !KeepDamagedFile())
            return false;
        static std::mt19937_64 numbers{std::random_device{}()};
        const std::filesystem::path temporary = file.string() + "." + std::to_string(numbers()) + ".tmp";
        if (const int written = WriteWhole(temporary, values.dump(2) + "\n"); written != 0)
            return Fail(std::strerror(written));
        if (faults.Check("preferences.rename") != KH_NOERROR) {
            return Fail(
                "the host stopped before the rename"); // as if it died between the write and the rename
        }
        if (std::rename(temporary.c_str(), file.c_str()) != 0) {
            const int renamed = errno;
            std::filesystem::remove(temporary, error);
            return Fail(std::strerror(renamed));
        }
    }
    persisted = values;
    failure.clear();
    return true;
}

bool PreferenceStore::KeepDamagedFile() {
    for (int copy = 1; copy <= MaxDamagedCopies; ++copy) {
        const std::filesystem::path kept =
            file.string() + ".damaged" + (copy > 1 ? "-" + std::to_string(copy) : std::string());
        const int error = WriteWhole(kept, *damagedText);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return Fail("the damaged file cannot be kept as " + kept.string() + ": " + std::strerror(error));
        warn("the damaged preference file " + file.string() + " is kept as " + kept.string());
        damagedText.reset();
        return true;
    }
    return Fail("the damaged file cannot be kept: " + std::to_string(MaxDamagedCopies) +
                " damaged copies are there already");
}

bool PreferenceStore::Fail(const std::string& reason) {
    failure = "the preference file " + file.string() + " cannot be written: " + reason;
    values = persisted;
    return false;
}

} // namespace simhost
