// The host's special folders. The temporary folder (number 6) lies under the user's XDG cache
// folder and the application folder (number 7) under the XDG data folder, unless a caller sets them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace simhost {

class SpecialFolders {
public:
    // Puts the folder `number` at `path`; an empty path makes the host give none.
    void Set(int32_t number, std::filesystem::path path) { chosen[number] = std::move(path); }
    // Where the folder lies, none for a number the host does not have. The folder is made when it is
    // missing: a host's special folders exist.
    std::optional<std::filesystem::path> Locate(int32_t number) const;

private:
    std::map<int32_t, std::filesystem::path> chosen;
};

} // namespace simhost
