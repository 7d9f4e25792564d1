// The lights and cameras of a model file that assimp reads, as host lamps, floor plan cameras and
// the 3D window's view.
#pragma once

#include <filesystem>

#include "scene/Scene.h"

struct aiScene;

namespace simhost {

// Appends one lamp element per light and one camera set of all cameras, named after the file; the
// first camera is also the 3D window's perspective view.
void ReadAssimpLightsAndCameras(const aiScene& source, const std::filesystem::path& file, Scene& scene);

} // namespace simhost
