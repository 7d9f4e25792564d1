// Reads a scene file of the host's own JSON format (simhost/README.md describes it).
#pragma once

#include <filesystem>
#include <string_view>

#include "scene/Scene.h"

namespace simhost {

// Both throw SceneError, whose message names the place of the fault as a JSON pointer (and the
// file, for ReadJsonScene); nothing of a bad scene is kept. Pictures and library folders that the text
// names lie relative to `folder`, the scene file's folder.
Scene ParseJsonScene(std::string_view text, const std::filesystem::path& folder = {});
Scene ReadJsonScene(const std::filesystem::path& file);

} // namespace simhost
