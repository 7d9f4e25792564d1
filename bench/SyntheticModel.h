// Synthetic models of a chosen size for the benchmarks: elements x bodies x triangles, with the
// triangles' vertices shared in a grid or each triangle's own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scene/Scene.h"

namespace kubrobench {

struct SyntheticModelSize {
    int32_t elements = 1000;
    int32_t bodiesPerElement = 1;
    int32_t trianglesPerBody = 100;
    bool sharedVertices = false; // a grid of quads, each vertex shared by up to six triangles
};

simhost::Scene SyntheticScene(const SyntheticModelSize& size);

// The bytes that the host holds for the model's geometry.
std::size_t GeometryBytes(const simhost::SceneModel& model);

} // namespace kubrobench
