// Reads any model file that assimp reads (OBJ, glTF, 3DS, Collada, FBX, PLY, STL, ...) as a
// scene: every node with meshes becomes an element, every mesh of it a body, every material a
// model material backed by a host material attribute.
#pragma once

#include <filesystem>

#include "scene/Scene.h"

namespace simhost {

// Throws SceneError naming the file and the place of the fault.
Scene ReadAssimpScene(const std::filesystem::path& file);

// assimp's post-processing steps of that import (aiPostProcessSteps), for a benchmark that imports
// as the host does.
unsigned AssimpImportSteps();

} // namespace simhost
