/*
 * Finds the user's base folders from the environment, with the password database as the fallback
 * for the home. Each source passes through AbsolutePath, so a relative, empty or unset value
 * counts as absent and the next source is tried.
 */
#include "UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace simhost {

namespace {

std::optional<std::filesystem::path> AbsolutePath(const char* text) {
    if (text == nullptr || text[0] != '/')
        return std::nullopt;
    return std::filesystem::path(text);
}

std::optional<std::filesystem::path> PasswordDatabaseHome() {
    std::vector<char> buffer(4096);
    for (;;) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means that the entry did not fit. The buffer doubles from 4096 bytes up to 1 MiB,
        // and if that is still too small the lookup gives none.
        if (error == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr)
            return std::nullopt;
        // pw_dir points into the buffer, so the path must be copied out before the buffer goes.
        return AbsolutePath(entry.pw_dir);
    }
}

} // namespace

std::optional<std::filesystem::path> HomeFolder() {
    if (auto home = AbsolutePath(std::getenv("HOME")))
        return home;
    return PasswordDatabaseHome();
}

std::string NoHomeFolderReason() {
    return "HOME holds no absolute path and the password database gives user " + std::to_string(::getuid()) +
           " none";
}

std::optional<std::filesystem::path> XdgBaseFolder(const char* variable, const char* underHome) {
    if (auto folder = AbsolutePath(std::getenv(variable)))
        return folder;
    if (auto home = HomeFolder())
        return *home / underHome;
    return std::nullopt;
}

} // namespace simhost
