/*
 * Finds a special folder by number, with a caller's choice going before the XDG default, and
 * creates it on demand.
 */
#include "SpecialFolders.h"

#include <cstdlib>

#include "EnvironmentFunctions.h"

namespace simhost {

namespace {

// An XDG base folder: the variable when it holds an absolute path, else the folder under home.
std::optional<std::filesystem::path> XdgFolder(const char* variable, const char* underHome) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/')
        return std::filesystem::path(value);
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / underHome;
    return std::nullopt;
}

std::optional<std::filesystem::path> DefaultFolder(int32_t number) {
    if (number == KH_FOLDER_TEMPORARY) {
        // With XDG_CACHE_HOME unset and HOME=/home/u this gives
        // /home/u/.cache/kubro-host/temporary.
        if (auto cache = XdgFolder("XDG_CACHE_HOME", ".cache"))
            return *cache / "kubro-host" / "temporary";
    } else if (number == KH_FOLDER_APPLICATION) {
        if (auto data = XdgFolder("XDG_DATA_HOME", ".local/share"))
            return *data / "kubro-host" / "add-ons";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> SpecialFolders::Locate(int32_t number) const {
    const auto set = chosen.find(number);
    // A chosen empty path does not fall back to the default; it passes through here and gives none
    // below.
    std::optional<std::filesystem::path> folder = set != chosen.end() ? set->second : DefaultFolder(number);
    if (!folder || folder->empty())
        return std::nullopt;
    std::error_code error;
    // The result of the creation is not examined, since the next test decides: a folder that is
    // there counts, while a plain file in its place gives none.
    std::filesystem::create_directories(*folder, error);
    if (!std::filesystem::is_directory(*folder, error))
        return std::nullopt;
    return folder;
}

} // namespace simhost
