// The one translation unit that holds the stb_image implementation, private to this file.
#include "GX/StbDecoder.h"

#include <climits>
#include <cstring>

#include "GX/ImageLimits.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_ONLY_TGA
#define STBI_ONLY_PSD
#define STBI_ONLY_HDR
// stb_image refuses a picture with a side longer than this.
#define STBI_MAX_DIMENSIONS GX::MaxImageSide
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace GX::Stb {

namespace {

// The outputs are written only when the size passes, so a caller's variables stay as they were on
// false.
bool Accept(int width, int height, Int32* outWidth, Int32* outHeight) {
    if (width <= 0 || height <= 0 || !PixelCountFits(width, height))
        return false;
    *outWidth = width;
    *outHeight = height;
    return true;
}

} // namespace

bool ProbeMemory(const unsigned char* bytes, std::size_t size, Int32* width, Int32* height) {
    // stb_image takes the length as an int, so a larger size has to be turned away before the
    // cast.
    if (bytes == nullptr || size == 0 || size > INT_MAX)
        return false;
    int w = 0, h = 0, channels = 0;
    return stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &channels) != 0 &&
           Accept(w, h, width, height);
}

// stb_image puts the file position back after reading the header, so the caller can go on from
// where it was.
bool ProbeFile(std::FILE* file, Int32* width, Int32* height) {
    int w = 0, h = 0, channels = 0;
    return stbi_info_from_file(file, &w, &h, &channels) != 0 && Accept(w, h, width, height);
}

GSPixMapHandle DecodeToPixMap(const unsigned char* bytes, std::size_t size) {
    Int32 width = 0, height = 0;
    // The probe applies the size limits from the header alone, before stb_image allocates and
    // decodes the pixels.
    if (!ProbeMemory(bytes, size, &width, &height))
        return nullptr;
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds; `channels` gets the file's
    // own count and does not affect the loop's step of 4 bytes.
    stbi_uc* rgba = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (rgba == nullptr)
        return nullptr;
    GSPixMapHandle pixMap = GXCreateGSPixMap(w, h, 72, 72, GSPixelTypeARGB32);
    if (pixMap != nullptr) {
        auto* argb = static_cast<unsigned char*>(GXGetGSPixMapBaseAddr(pixMap));
        const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        for (std::size_t i = 0; i < pixels; ++i) {
            const unsigned char* from = rgba + 4 * i;
            unsigned char* to = argb + 4 * i;
            // RGBA 10, 20, 30, 255 becomes ARGB 255, 10, 20, 30.
            to[0] = from[3];
            to[1] = from[0];
            to[2] = from[1];
            to[3] = from[2];
        }
    }
    // Reached also when the map could not be made; the function then gives null.
    stbi_image_free(rgba);
    return pixMap;
}

} // namespace GX::Stb
