// Model textures of pictures, as the host reads them from image files (any format that stb_image
// reads) or makes them of one colour.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "scene/SceneModel.h"

namespace kubrohost {

// Nothing when the bytes or the file are no picture that the host reads.
std::optional<SceneTexture> TextureOfPicture(const std::string& name, const unsigned char* bytes,
                                             std::size_t size);
std::optional<SceneTexture> TextureOfPictureFile(const std::string& name, const std::filesystem::path& file);

// A texture of width x height pixels of one colour.
SceneTexture TextureOfColor(const std::string& name, int32_t width, int32_t height, const SceneColor& color);

} // namespace kubrohost
