// The lights, camera sets and cameras of the built-in sample building.
#pragma once

#include "scene/Scene.h"

namespace simhost {

// Gives the sample's lamp a point light, an area light (a type that the export leaves out) and a
// spot light; adds two camera sets and three cameras, the third in no set, and a perspective 3D view.
void AddSampleLightsAndCameras(Scene& scene);

} // namespace simhost
