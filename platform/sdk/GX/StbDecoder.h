// The picture decoder for every format the host reads (PNG, JPEG, BMP, GIF, TGA, PSD, HDR).
#pragma once

#include <cstddef>
#include <cstdio>

#include "GX/PixMap.h"

namespace GX::Stb {

// The size of the picture in the bytes, or false when they are no picture of a known format.
bool ProbeMemory(const unsigned char* bytes, std::size_t size, Int32* width, Int32* height);
bool ProbeFile(std::FILE* file, Int32* width, Int32* height);

// A new ARGB pixel map of the picture (the first frame of an animation), or null.
GSPixMapHandle DecodeToPixMap(const unsigned char* bytes, std::size_t size);

} // namespace GX::Stb
