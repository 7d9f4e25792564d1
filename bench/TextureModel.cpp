/*
 * Builds a scene of one slab with a single body, in which texture, material and triangle share a
 * number counted from 1. Picture computes each image from its number and side length alone, so the
 * same size gives the same pixels in every run.
 */
#include "TextureModel.h"

#include <string>

namespace kubrobench {

namespace {

simhost::SceneTexture Picture(int32_t number, int32_t side) {
    simhost::SceneTexture texture;
    texture.name = "Picture" + std::to_string(number) + ".png";
    texture.pixelWidth = side;
    texture.pixelHeight = side;
    // Widening before the multiplication matters for large pictures: a side of 30000 needs 3.6
    // billion bytes, more than a signed 32-bit integer holds.
    texture.argb.resize(4 * static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    // The shifts and XORs below would stay at zero forever from a zero seed, so number is raised
    // by one before multiplying.
    uint32_t noise = 0x9E3779B9u * static_cast<uint32_t>(number + 1);
    std::size_t at = 0;
    for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Makes a checkerboard of cells 64 pixels wide and 96 high, shifted by the picture's
            // number. In picture 1 the first vertical edge falls at x = 27.
            const bool stripe = ((x + number * 37) / 64 + y / 96) % 2 == 0;
            const auto grain = static_cast<int32_t>(noise & 31);
            texture.argb[at++] = 0xFF;
            // Values past 255 wrap instead of clamping: at x = 1023 of 1024 the gradient gives
            // 254, and a grain of 31 turns that into 29.
            texture.argb[at++] = static_cast<uint8_t>((x * 255 / side + grain) & 0xFF);
            texture.argb[at++] = static_cast<uint8_t>((y * 255 / side + (stripe ? 60 : 0)) & 0xFF);
            texture.argb[at++] = static_cast<uint8_t>((number * 40 + grain * 2) & 0xFF);
        }
    return texture;
}

} // namespace

simhost::Scene TextureScene(const TextureModelSize& size) {
    simhost::Scene scene;
    scene.attributes.layers.push_back(simhost::SceneAttribute{1, "ArchiCAD Layer"});
    simhost::SceneElement& element = scene.model.elements.emplace_back();
    element.typeId = simhost::kSlabType;
    element.guid[0] = 0x54;
    simhost::SceneBody& body = element.bodies.emplace_back();
    for (int32_t number = 1; number <= size.textures; ++number) {
        scene.model.textures.push_back(Picture(number, size.side));
        // Fetched anew on each pass because growing the vector can move its entries. The element
        // and body references above stay valid, as nothing more is added to their vectors.
        simhost::SceneMaterial& material = scene.model.materials.emplace_back();
        material.name = "Textured " + std::to_string(number);
        material.texture = number;
        const int32_t first = body.AddVertex(number, 0.0, 0.0);
        body.AddVertex(number + 1.0, 0.0, 0.0);
        body.AddVertex(number, 1.0, 0.0);
        body.AddPolygon(number, {{first, first + 1, first + 2}});
    }
    return scene;
}

} // namespace kubrobench
