/*
 * Finds a special folder by number and makes sure it exists before handing it out. A path set by a
 * caller wins over the XDG default, and a failure anywhere gives none instead of an exception.
 */
#include "SpecialFolders.h"

#include "EnvironmentFunctions.h"
#include "UserFolders.h"

namespace simhost {

namespace {

std::optional<std::filesystem::path> DefaultFolder(int32_t number) {
    if (number == KH_FOLDER_TEMPORARY) {
        if (auto cache = XdgBaseFolder("XDG_CACHE_HOME", ".cache"))
            return *cache / "kubro-host" / "temporary";
    } else if (number == KH_FOLDER_APPLICATION) {
        if (auto data = XdgBaseFolder("XDG_DATA_HOME", ".local/share"))
            return *data / "kubro-host" / "add-ons";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> SpecialFolders::Locate(int32_t number) const {
    const auto set = chosen.find(number);
    // An empty path that was set counts as found, so it gives none and does not fall back to the
    // default.
    std::optional<std::filesystem::path> folder = set != chosen.end() ? set->second : DefaultFolder(number);
    if (!folder || folder->empty())
        return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    // This check alone decides, so a file standing at the path gives none.
    if (!std::filesystem::is_directory(*folder, error))
        return std::nullopt;
    return folder;
}

} // namespace simhost
