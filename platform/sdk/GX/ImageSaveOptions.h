// How a picture is written: its pixel depth and its quality, 0 to 10000 (the JPEG quality x 100).
#pragma once

#include "GS/Types.h"

namespace GX {

class ImageSaveOptions {
public:
    void SetPixelBits(Int16 bits) { pixelBits = bits; }
    void SetQuality(Int32 value) { quality = value; }

    Int16 GetPixelBits() const { return pixelBits; }
    Int32 GetQuality() const { return quality; }

private:
    Int16 pixelBits = 24;
    Int32 quality = 7500;
};

} // namespace GX
