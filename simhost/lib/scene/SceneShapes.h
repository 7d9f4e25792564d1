// Bodies of simple shapes, for the built-in sample and for test fixtures.
#pragma once

#include "scene/SceneModel.h"

namespace simhost {

// An axis-aligned box: 8 vertices, 6 four-cornered faces; the top face is split into two
// triangles, so that one polygon has two convex parts.
SceneBody BoxBody(const SceneVertex& low, const SceneVertex& high, int32_t material);

// A gable roof over the rectangle from low to high (x, y) at height low.z, its ridge along x at
// height high.z: 6 vertices, two slopes and two gable ends.
SceneBody GableBody(const SceneVertex& low, const SceneVertex& high, int32_t material);

} // namespace simhost
