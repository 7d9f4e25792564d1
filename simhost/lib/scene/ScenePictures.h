// Model textures of pictures, as the host reads them from image files (any format that stb_image
// reads) or makes them of one colour.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "scene/PixelBudget.h"
#include "scene/SceneModel.h"

namespace simhost {

// Nothing when the bytes or the file are no picture that the host reads (a file that is not a
// regular file is none). The picture's pixels are taken from `budget` as its header gives them,
// before it is decoded: PictureTooLarge when they do not fit.
std::optional<SceneTexture> TextureOfPicture(const std::string& name, const unsigned char* bytes,
                                             std::size_t size, PixelBudget& budget);
std::optional<SceneTexture> TextureOfPictureFile(const std::string& name, const std::filesystem::path& file,
                                                 PixelBudget& budget);

// A texture of width x height pixels of one colour, taken from `budget` (PictureTooLarge when they
// do not fit).
SceneTexture TextureOfColor(const std::string& name, int32_t width, int32_t height, const SceneColor& color,
                            PixelBudget& budget);

} // namespace simhost
