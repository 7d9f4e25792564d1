// Where the host's scene comes from: a scene file of the host's JSON format, any model file that
// assimp reads, or the built-in sample building.
#pragma once

#include <filesystem>

#include "scene/Scene.h"

namespace simhost {

// A ".json" file is a scene file; any other is read with assimp. Throws SceneError naming the
// file and the place of the fault; e.g. host.GetScene() = LoadSceneFile(path) keeps the old scene
// then. Running out of memory while loading is such a SceneError too, and so is a file that is no
// regular file (a FIFO, a device, a folder), refused before it is opened.
Scene LoadSceneFile(const std::filesystem::path& file);

} // namespace simhost
