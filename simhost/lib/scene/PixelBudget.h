// All the pixels that the textures of one scene may take, so that a small file cannot ask for more
// memory than the machine has: each picture's size is read from its header and taken from the
// budget before it is decoded or made.
#pragma once

#include <cstdint>
#include <string>

#include "scene/SceneError.h"

namespace simhost {

// 2^27 pixels: 512 MiB of 4-byte pixels, e.g. 32 pictures of 2048 x 2048.
constexpr int64_t MaxScenePixels = int64_t(1) << 27;

// A picture that does not fit what is left of the budget. The message names the picture.
class PictureTooLarge : public SceneError {
public:
    using SceneError::SceneError;
};

class PixelBudget {
public:
    // Takes width x height pixels for the picture `what` (its file or name; may be empty); throws
    // PictureTooLarge when they do not fit what is left.
    void Take(int64_t width, int64_t height, const std::string& what);

private:
    int64_t left = MaxScenePixels;
};

} // namespace simhost
