/*
 * Draws a brick picture in memory, attaches it to the brick material and gives the wall paint
 * material its extra parameters. The materials must already be in the model: they are reached by
 * number, and at() throws std::out_of_range when one is missing.
 */
#include "scene/SampleTextures.h"

#include <numbers>

namespace simhost {

namespace {

constexpr int32_t kBrickMaterial = 1;
constexpr int32_t kWallPaintMaterial = 11;

// Courses of bricks in a running bond, with light mortar joints.
SceneTexture BrickPicture() {
    SceneTexture texture;
    texture.name = "Brick.jpg";
    texture.pixelWidth = 128;
    texture.pixelHeight = 64;
    texture.xSize = 0.5;
    texture.ySize = 0.25;
    for (int32_t y = 0; y < texture.pixelHeight; ++y)
        for (int32_t x = 0; x < texture.pixelWidth; ++x) {
            const int32_t course = y / 16;
            // Odd courses move by half a 64-pixel brick: row 2 has joints at x = 0 and 64, row 18
            // at x = 32 and 96. Two bricks and four courses fill the picture, so it tiles without
            // a break.
            const int32_t shifted = x + (course % 2) * 32;
            const bool mortar = y % 16 < 2 || shifted % 64 < 2;
            // At most 23, so red stays within 183 and green within 81, and the casts lose nothing.
            const uint8_t shade = static_cast<uint8_t>((x * 7 + y * 13) % 24);
            if (mortar)
                texture.argb.insert(texture.argb.end(), {0xFF, 200, 196, 188});
            else
                texture.argb.insert(texture.argb.end(), {0xFF, static_cast<uint8_t>(160 + shade),
                                                         static_cast<uint8_t>(70 + shade / 2), 52});
        }
    return texture;
}

} // namespace

void AddSampleTextures(SceneModel& model) {
    model.textures.push_back(BrickPicture());
    SceneMaterial& brick = model.materials.at(kBrickMaterial - 1);
    // Texture numbers start at 1, so the picture must be the model's first texture.
    brick.texture = 1;
    brick.shading.specularReflection = 0.1;
    brick.shading.shining = 5.0;
    brick.shading.textureRotationAngle = std::numbers::pi / 2;

    model.materials.at(kWallPaintMaterial - 1).parameters = {
        SceneExtraParameter::Text("C4D_ShImage_File", "Brick"), // the sample's own picture stands in
        SceneExtraParameter::Number("C4D_SHADER_GLOSSINESS", 0.35),
        SceneExtraParameter::NumberArray("C4D_UV_TILES", 2, 2, {1.0, 1.0, 2.0, 2.0}),
        SceneExtraParameter::TextArray("C4D_LAYER_NAMES", 2, 0, {"base", "dirt"}),
    };
}

} // namespace simhost
