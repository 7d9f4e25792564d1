#include "GX/PixMap.h"

#include <cstdlib>
#include <new>

#include "GX/ImageLimits.h"

struct GSPixMap {
    Int32 width;
    Int32 height;
    Int32 horizontalResolution;
    Int32 verticalResolution;
    unsigned char* pixels;
    bool ownsPixels; // false for a view over another's pixels
};

namespace {

bool SizeFits(Int32 width, Int32 height, Int32 pixelType) {
    if (pixelType != GSPixelTypeDefault && pixelType != GSPixelTypeARGB32)
        return false;
    return width >= 0 && height >= 0 && GX::PixelCountFits(width, height);
}

} // namespace

GSPixMapHandle GXCreateGSPixMap(Int32 width, Int32 height, Int32 horizontalResolution,
                                Int32 verticalResolution, Int32 pixelType) {
    if (!SizeFits(width, height, pixelType))
        return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              static_cast<std::size_t>(GSPixMapBytesPerPixel);
    // A map of no pixels still has an address, so that only a failed allocation reads as "no memory".
    auto* pixels = static_cast<unsigned char*>(std::calloc(bytes == 0 ? 1 : bytes, 1));
    if (pixels == nullptr)
        return nullptr;
    auto* pixMap =
        new (std::nothrow) GSPixMap{width, height, horizontalResolution, verticalResolution, pixels, true};
    if (pixMap == nullptr)
        std::free(pixels);
    return pixMap;
}

GSPixMapHandle GXCreateGSPixMapView(Int32 width, Int32 height, Int32 horizontalResolution,
                                    Int32 verticalResolution, Int32 pixelType, const void* pixels) {
    if (pixels == nullptr || !SizeFits(width, height, pixelType))
        return nullptr;
    // The map hands its base address out as writable, as every map does; a view's contract forbids
    // writing through it.
    auto* viewed = const_cast<unsigned char*>(static_cast<const unsigned char*>(pixels));
    return new (std::nothrow)
        GSPixMap{width, height, horizontalResolution, verticalResolution, viewed, false};
}

void GXDeleteGSPixMap(GSPixMapHandle pixMap) {
    if (pixMap == nullptr)
        return;
    if (pixMap->ownsPixels)
        std::free(pixMap->pixels);
    delete pixMap;
}

void* GXGetGSPixMapBaseAddr(GSPixMapHandle pixMap) {
    return pixMap != nullptr ? pixMap->pixels : nullptr;
}

Int32 GXGetGSPixMapWidth(GSPixMapHandle pixMap) {
    return pixMap != nullptr ? pixMap->width : 0;
}

Int32 GXGetGSPixMapHeight(GSPixMapHandle pixMap) {
    return pixMap != nullptr ? pixMap->height : 0;
}
