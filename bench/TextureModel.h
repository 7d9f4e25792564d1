// A synthetic model whose weight is in its textures: many large pictures, each the texture of one
// material, on a few triangles.
#pragma once

#include <cstdint>

#include "scene/Scene.h"

namespace kubrobench {

struct TextureModelSize {
    int32_t textures = 50;
    int32_t side = 1024; // pixels
};

// Each picture differs: gradients, edges and noise, so that the encoder has real work.
simhost::Scene TextureScene(const TextureModelSize& size);

} // namespace kubrobench
