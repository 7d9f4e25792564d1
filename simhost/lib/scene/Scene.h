// Everything the host holds about the open project, as plain data. The loaders (a JSON scene
// file, a model file that assimp reads, the built-in sample) fill it; the service tables serve it.
#pragma once

#include "scene/SceneAttributes.h"
#include "scene/SceneCameras.h"
#include "scene/SceneModel.h"

namespace simhost {

struct Scene {
    SceneAttributes attributes; // layers, material attributes, library parts
    SceneModel model;           // the 3D model and the element database
    SceneCameras cameras;       // camera sets, floor plan cameras and the 3D window's view
};

} // namespace simhost
