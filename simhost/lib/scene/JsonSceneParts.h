// The readers of the parts of a JSON scene file, each from the place of its part.
#pragma once

#include <vector>

#include "scene/JsonPlace.h"
#include "scene/Scene.h"

namespace simhost {

std::vector<SceneParameter> ReadParameters(const JsonPlace& place);
// Reads the elements after the scene's materials, layers and library parts, which they name.
std::vector<SceneElement> ReadElements(const JsonPlace& place, const Scene& scene);
std::vector<SceneLight> ReadLights(const JsonPlace& place);
// Reads the camera sets, cameras and view after the elements, whose GUIDs theirs must not repeat.
SceneCameras ReadCameras(const JsonPlace& root, const std::vector<SceneElement>& elements);

} // namespace simhost
