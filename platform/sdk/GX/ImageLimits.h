// The largest pictures the image calls take: a damaged or hostile file that claims a huge size is
// refused before any memory is taken for it.
#pragma once

#include "GS/Types.h"

namespace GX {

constexpr Int32 MaxImageSide = 1 << 15;
constexpr Int64 MaxImagePixels = Int64(1) << 28; // 1 GiB of 4-byte pixels

inline bool PixelCountFits(Int32 width, Int32 height) {
    return width <= MaxImageSide && height <= MaxImageSide && Int64(width) * Int64(height) <= MaxImagePixels;
}

} // namespace GX
