/*
 * Keeps preferences as a JSON tree of domain, key and name, and carries each change to disk. The
 * file is read once, on construction; after that, reads are answered from memory. A change is made
 * on a copy of the tree, which SaveFile takes over only once the file has been replaced, so a
 * failed save changes nothing in memory.
 */
#include "PreferenceStore.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <unistd.h>

namespace simhost {

namespace {

std::string DomainName(int domain) {
    return "domain " + std::to_string(domain);
}

// A new file of its own: never one that is there already, nor through a link.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    std::size_t done = 0;
    bool ok = true;
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (ok && done < text.size()) {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        ok = written > 0;
        if (ok)
            done += static_cast<std::size_t>(written);
    }
    // The data is flushed before the caller renames the file, or a crash could leave the new name
    // on incomplete contents.
    ok = ok && ::fsync(descriptor) == 0;
    // Close stands first so that it runs even after a failed write.
    return ::close(descriptor) == 0 && ok;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, FaultInjector& faults, Warn warn)
    : file(std::move(file)), faults(faults), warn(std::move(warn)) {
    // Runs last because it needs the file and warn members.
    LoadFile();
}

void PreferenceStore::LoadFile() {
    if (file.empty())
        return;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return; // no file yet: an empty store
    // The false turns exceptions off; damaged text gives a discarded value instead.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        warn("the preference file " + file.string() + " is damaged; starting from empty preferences");
        return;
    }
    // The tree is checked down to the names before any of it is taken over, so one bad key rejects
    // the whole file.
    for (const auto& [domain, keys] : parsed.items()) {
        if (!keys.is_object()) {
            warn("the preference file " + file.string() + " is damaged; starting from empty preferences");
            return;
        }
        for (const auto& [key, names] : keys.items()) {
            if (!names.is_object()) {
                warn("the preference file " + file.string() + " is damaged; starting from empty preferences");
                return;
            }
        }
    }
    values = std::move(parsed);
}

std::optional<nlohmann::json> PreferenceStore::Read(int domain, const std::string& key,
                                                    const std::string& name) const {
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

bool PreferenceStore::Write(int domain, const std::string& key, const std::string& name,
                            nlohmann::json value) {
    nlohmann::json next = values;
    next[DomainName(domain)][key][name] = std::move(value);
    return SaveFile(next);
}

// Deleting a key that is not there still writes the file and counts as success.
bool PreferenceStore::DeleteKey(int domain, const std::string& key) {
    nlohmann::json next = values;
    const auto d = next.find(DomainName(domain));
    if (d != next.end())
        d->erase(key);
    return SaveFile(next);
}

bool PreferenceStore::SaveFile(const nlohmann::json& next) {
    if (!file.empty()) {
        // A folder that can't be created shows up as a failed WriteWhole.
        std::error_code error;
        if (!file.parent_path().empty())
            std::filesystem::create_directories(file.parent_path(), error);
        static std::mt19937_64 numbers{std::random_device{}()};
        const std::filesystem::path temporary = file.string() + "." + std::to_string(numbers()) + ".tmp";
        if (!WriteWhole(temporary, next.dump(2) + "\n")) {
            std::filesystem::remove(temporary, error);
            return false;
        }
        // The temporary file is left behind here, as a crash would leave it, and the tree in
        // memory stays as it was.
        if (faults.Check("preferences.rename") != KH_NOERROR) {
            return false; // as if the host died between the write and the rename
        }
        if (std::rename(temporary.c_str(), file.c_str()) != 0) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    values = next;
    return true;
}

} // namespace simhost
