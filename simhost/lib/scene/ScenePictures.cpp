/*
 * Turns encoded pictures, from memory or a file, and single colours into textures of four bytes
 * per pixel: alpha, red, green, blue. Both picture readers read the header, charge its size to the
 * budget, decode and then reorder the bytes. Unreadable input gives an empty result, while an
 * exceeded budget ends in PictureTooLarge.
 */
#include "scene/ScenePictures.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <system_error>

#include <stb/stb_image.h>

namespace simhost {

namespace {

// Memory from stb_image goes back through its own function. As a deleter this also happens when
// building the texture throws.
struct PixelsFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

SceneTexture TextureOfRgba(const std::string& name, const stbi_uc* rgba, int width, int height) {
    SceneTexture texture;
    texture.name = name;
    texture.pixelWidth = width;
    texture.pixelHeight = height;
    // Widened before multiplying: 50000 x 50000 pixels would overflow a 32-bit int.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    texture.argb.resize(4 * pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        // Alpha moves from last to first: 10, 20, 30, 255 becomes 255, 10, 20, 30.
        texture.argb[4 * i] = rgba[4 * i + 3];
        texture.argb[4 * i + 1] = rgba[4 * i];
        texture.argb[4 * i + 2] = rgba[4 * i + 1];
        texture.argb[4 * i + 3] = rgba[4 * i + 2];
    }
    return texture;
}

uint8_t Channel(double value) {
    // Clamping first keeps the rounded value within a byte: 0.5 gives 128, and 1.7 gives 255
    // instead of wrapping.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

} // namespace

std::optional<SceneTexture> TextureOfPicture(const std::string& name, const unsigned char* bytes,
                                             std::size_t size, PixelBudget& budget) {
    // stb_image takes the length as an int, so a larger size would be changed by the casts below.
    if (size > INT_MAX)
        return std::nullopt;
    int width = 0, height = 0, channels = 0;
    if (stbi_info_from_memory(bytes, static_cast<int>(size), &width, &height, &channels) == 0)
        return std::nullopt;
    budget.Take(width, height, name);
    // The last argument asks for four channels whatever the picture has, which TextureOfRgba
    // relies on.
    const std::unique_ptr<stbi_uc, PixelsFree> rgba(
        stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4));
    if (rgba == nullptr)
        return std::nullopt;
    return TextureOfRgba(name, rgba.get(), width, height);
}

std::optional<SceneTexture> TextureOfPictureFile(const std::string& name, const std::filesystem::path& file,
                                                 PixelBudget& budget) {
    // With an error code, a missing or unreachable file yields false instead of an exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) // a FIFO or a device would never end
        return std::nullopt;
    int width = 0, height = 0, channels = 0;
    if (stbi_info(file.c_str(), &width, &height, &channels) == 0)
        return std::nullopt;
    // Charged before decoding, so an oversized picture is refused before memory for its pixels is
    // allocated.
    budget.Take(width, height, file.string());
    const std::unique_ptr<stbi_uc, PixelsFree> rgba(stbi_load(file.c_str(), &width, &height, &channels, 4));
    if (rgba == nullptr)
        return std::nullopt;
    return TextureOfRgba(name, rgba.get(), width, height);
}

SceneTexture TextureOfColor(const std::string& name, int32_t width, int32_t height, const SceneColor& color,
                            PixelBudget& budget) {
    budget.Take(width, height, name);
    SceneTexture texture;
    texture.name = name;
    texture.pixelWidth = width;
    texture.pixelHeight = height;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    texture.argb.reserve(4 * pixels);
    for (std::size_t i = 0; i < pixels; ++i)
        texture.argb.insert(texture.argb.end(),
                            {0xFF, Channel(color.red), Channel(color.green), Channel(color.blue)});
    return texture;
}

} // namespace simhost
