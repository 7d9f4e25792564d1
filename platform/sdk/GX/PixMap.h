// The host's pixel maps: rows of 4-byte pixels, packed and top row first, each pixel the bytes
// alpha, red, green, blue in that order.
#pragma once

#include "GS/Types.h"

struct GSPixMap;
using GSPixMapHandle = GSPixMap*;

// The pixel layouts a pixel map can be made with; both name the 4-byte ARGB layout.
enum GSPixelType : Int32 {
    GSPixelTypeDefault = 0,
    GSPixelTypeARGB32 = 4,
};

constexpr Int32 GSPixMapBytesPerPixel = 4;

// A pixel map of `width` x `height` pixels, cleared; null when the size is negative or too large,
// the pixel type unknown, or memory short. A map of no pixels is valid.
GSPixMapHandle GXCreateGSPixMap(Int32 width, Int32 height, Int32 horizontalResolution,
                                Int32 verticalResolution, Int32 pixelType);
// A pixel map of `width` x `height` pixels that lies over `pixels`, 4 bytes each as in any map,
// for reading only: the caller keeps them alive and unchanged until the map is deleted, nothing
// writes through the map's base address, and deleting the map leaves them. Null as
// GXCreateGSPixMap gives it, and when `pixels` is null.
GSPixMapHandle GXCreateGSPixMapView(Int32 width, Int32 height, Int32 horizontalResolution,
                                    Int32 verticalResolution, Int32 pixelType, const void* pixels);
void GXDeleteGSPixMap(GSPixMapHandle pixMap);
// The first byte of the top row; null for a null map.
void* GXGetGSPixMapBaseAddr(GSPixMapHandle pixMap);
Int32 GXGetGSPixMapWidth(GSPixMapHandle pixMap);
Int32 GXGetGSPixMapHeight(GSPixMapHandle pixMap);
