// The user's folders that the host's own files lie under: the home and the XDG base folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace simhost {

// HOME when it holds an absolute path, else the home that the password database gives the user; none
// when neither does.
std::optional<std::filesystem::path> HomeFolder();

// Why HomeFolder() gives none, for a message.
std::string NoHomeFolderReason();

// An XDG base folder: `variable` when it holds an absolute path (a relative one is invalid and ignored),
// else `underHome` in the home folder; none without a home.
std::optional<std::filesystem::path> XdgBaseFolder(const char* variable, const char* underHome);

} // namespace simhost
