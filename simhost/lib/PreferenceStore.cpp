/*
 * Keeps preferences by domain, key and name in memory and writes them to a JSON file that other
 * hosts may write too. The member values holds what reads see, persisted what the file was last
 * known to hold, and changes the edits not yet written. Set and Remove edit values and record a
 * change; Persist replays the recorded changes, under a lock, over what the file holds by then and
 * swaps in a new file. A failed write puts values back to persisted and drops the changes.
 */
#include "PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <sys/stat.h>

#include "JsonInput.h"
#include "PreferenceFiles.h"
#include "TemporaryFiles.h"
#include "TemporaryName.h"

namespace simhost {

namespace {

using nlohmann::json;

// Damaged files kept beside the preference file: ".damaged", then ".damaged-2" and on.
constexpr int MaxDamagedCopies = 100;
// The mode of a new preference file: the user's own settings.
constexpr mode_t NewFileMode = 0600;

std::string DomainName(int domain) {
    return "domain " + std::to_string(domain);
}

// The JSON pointer shown in damage messages; the library escapes slashes, so domain "domain 3"
// with key "a/b" gives "/domain 3/a~1b". An empty key gives the domain alone.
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
        // Slashes inside names are escaped in a pointer, so counting them gives the depth.
        // "/domain 1/k/n/0/x" has 5 and is cut twice, to "/domain 1/k/n".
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

// Throws PreferenceFileError when reading the file fails; damaged content only leads to a warning.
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
    ReportDamage(*text, parsed);
}

// Once for each damaged text: the one loaded, or another one found when the file is read again.
void PreferenceStore::ReportDamage(const std::string& text, const PreferenceText& parsed) {
    if (parsed.damage.empty() || damagedText == text)
        return;
    // KeepDamagedFile writes this text later, and the flag goes back to false because a new text
    // has no copy yet.
    damagedText = text;
    damagedTextKept = false;
    const std::size_t more = parsed.damage.size() - 1;
    warn("the preference file is damaged: " + parsed.damage.front() +
         (more > 0 ? " (and " + std::to_string(more) + " more)" : "") +
         (parsed.values.empty() ? "; starting from empty preferences" : "; its other values are kept") +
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

// A value equal to the stored one records nothing, so it causes no write. Numbers compare by value
// in nlohmann's library, so 1.0 over a stored 1 counts as equal.
void PreferenceStore::Set(int domain, const std::string& key, const std::string& name, json value) {
    if (const auto stored = Read(domain, key, name); stored && *stored == value)
        return;
    Record(Change{DomainName(domain), key, name, std::move(value)});
}

void PreferenceStore::Remove(int domain, const std::string& key) {
    const auto d = values.find(DomainName(domain));
    if (d != values.end() && d->contains(key))
        Record(Change{DomainName(domain), key, std::nullopt, nullptr});
}

void PreferenceStore::Record(Change change) {
    Apply(change, values);
    changes.push_back(std::move(change));
}

// Serves both values and the content read back from the file. Setting creates missing levels;
// removing a key from a domain that is not there does nothing.
void PreferenceStore::Apply(const Change& change, json& into) {
    if (change.name) {
        into[change.domain][change.key][*change.name] = change.value;
        return;
    }
    if (const auto d = into.find(change.domain); d != into.end())
        d->erase(change.key);
}

// Persist writes out all recorded changes, so earlier Set and Remove calls go along with this one
// and share its result.
bool PreferenceStore::Write(int domain, const std::string& key, const std::string& name, json value) {
    Set(domain, key, name, std::move(value));
    return Persist();
}

bool PreferenceStore::DeleteKey(int domain, const std::string& key) {
    Remove(domain, key);
    return Persist();
}

bool PreferenceStore::Persist() {
    if (changes.empty())
        return true;
    // The changes are taken out before the write, so the next Persist does not try a failed one
    // again.
    const std::vector<Change> made = std::move(changes);
    changes.clear();
    if (!file.empty()) {
        // Without this the rename in WriteFile would replace the link itself and leave the file
        // behind it as it was.
        const LinkTarget target = ResolveLinks(file);
        if (target.error != 0)
            return Fail(std::strerror(target.error));
        if (!WriteFile(target.path, made))
            return false;
    } else {
        persisted = values;
    }
    failure.clear();
    return true;
}

bool PreferenceStore::WriteFile(const std::filesystem::path& target, const std::vector<Change>& made) {
    const std::filesystem::path folder = target.parent_path();
    std::error_code error;
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    if (error)
        return Fail(folder.string() + " cannot be made: " + error.message());
    struct stat status {};
    // An existing file keeps its permission bits, so 0640 stays 0640 although the rename puts a
    // new file in its place.
    const mode_t mode = ::stat(target.c_str(), &status) == 0 ? (status.st_mode & 0777) : NewFileMode;
    const std::string name = target.filename().string();
    const std::filesystem::path lockFile = folder / os::NameBeside(folder, "", name, ".lock");
    // The lock is on a file beside the target because the rename swaps the target for another
    // file. It is held until this method returns, so that the read, the merge and the rename are
    // one step to other writers.
    const FileLock lock(lockFile, mode & 0666);
    if (lock.Error() != 0)
        return Fail("its lock file " + lockFile.string() + " cannot be taken: " + std::strerror(lock.Error()));

    // Another host may have written the file since it was read: these changes go over what it holds now.
    std::optional<std::string> text;
    try {
        text = ReadRegularFile(target);
    } catch (const JsonInputError& readError) {
        return Fail(readError.what());
    }
    PreferenceText found = text ? ParsePreferences(*text, file.string()) : PreferenceText{};
    // From here a failure falls back to what the file holds now, not to what was loaded. If this
    // host sets one name to 3 and another host has meanwhile written a second name, merged has
    // both.
    persisted = found.values;
    json merged = found.values;
    for (const Change& change : made)
        Apply(change, merged);
    // Damaged content is rewritten even when the merge changes nothing, but only after a copy of
    // it is kept.
    if (!found.damage.empty()) {
        ReportDamage(*text, found);
        if (!damagedTextKept && !KeepDamagedFile(target, mode))
            return false;
    } else if (merged == found.values) {
        values = std::move(merged); // nothing of this command left to write
        return true;
    }

    static thread_local std::mt19937_64 numbers{std::random_device{}()};
    // In the same folder, so that the rename stays within one file system and swaps the file in
    // one step.
    const std::filesystem::path temporary = folder / os::TemporaryNameBeside(folder, name, numbers());
    RememberedTemporary remembered(temporary.string());
    if (const int written = WriteWhole(temporary, merged.dump(2) + "\n", mode, faults); written != 0)
        return Fail(std::strerror(written));
    if (faults.Check("preferences.rename") != KH_NOERROR)
        return Fail("the host stopped before the rename"); // as if it died between the write and the rename
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        // Saved first, as the removal may change errno.
        const int renamed = errno;
        std::filesystem::remove(temporary, error);
        return Fail(std::strerror(renamed));
    }
    remembered.Forget();
    persisted = values = std::move(merged);
    return true;
}

// Tries one name after another: with ".damaged" and ".damaged-2" taken, WriteWhole gives EEXIST
// twice and the copy goes to ".damaged-3", so older copies are not overwritten. It writes
// damagedText, which ReportDamage must have set before.
bool PreferenceStore::KeepDamagedFile(const std::filesystem::path& target, mode_t mode) {
    const std::filesystem::path folder = target.parent_path();
    for (int copy = 1; copy <= MaxDamagedCopies; ++copy) {
        const std::string suffix = ".damaged" + (copy > 1 ? "-" + std::to_string(copy) : std::string());
        const std::filesystem::path kept =
            folder / os::NameBeside(folder, "", target.filename().string(), suffix);
        const int error = WriteWhole(kept, *damagedText, mode, faults);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return Fail("the damaged file cannot be kept as " + kept.string() + ": " + std::strerror(error));
        warn("the damaged preference file " + target.string() + " is kept as " + kept.string());
        damagedTextKept = true;
        return true;
    }
    return Fail("the damaged file cannot be kept: " + std::to_string(MaxDamagedCopies) +
                " damaged copies are there already");
}

// Gives false so that callers can return it directly. Putting values back to persisted means that
// reads no longer show changes that did not reach the file.
bool PreferenceStore::Fail(const std::string& reason) {
    failure = "the preference file " + file.string() + " cannot be written: " + reason;
    values = persisted;
    return false;
}

} // namespace simhost
