// The readers of the texture parts of a JSON scene file: textures, the shading and extra parameters
// of materials (and lights), and the library folders.
#pragma once

#include <filesystem>
#include <vector>

#include "scene/JsonPlace.h"
#include "scene/Scene.h"

namespace simhost {

// Pictures are read from files relative to `folder`, the scene file's folder.
std::vector<SceneTexture> ReadTextures(const JsonPlace& root, const std::filesystem::path& folder);
SceneShading ReadShading(const JsonPlace& place);
std::vector<SceneExtraParameter> ReadExtraParameters(const JsonPlace& place);
LibraryFolders ReadLibraryFolders(const JsonPlace& root, const std::filesystem::path& folder);
// Every material's texture number names a texture of the scene, or is 0, when the scene has textures.
void CheckMaterialTextures(const JsonPlace& root, const SceneModel& model);

} // namespace simhost
