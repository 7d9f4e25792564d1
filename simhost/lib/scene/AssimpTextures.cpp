/*
 * Resolves the diffuse picture of a material to a texture number in the model. Of looks for the
 * path among those already met, then among the pictures embedded in the model file, and last on
 * disk. Add records the outcome under the path as the material spells it, so later materials with
 * the same spelling get the same number without another decode.
 */
#include "scene/AssimpTextures.h"

#include <algorithm>

#include <assimp/material.h>
#include <assimp/scene.h>

#include "scene/ScenePictures.h"

namespace simhost {

namespace {

// Models written on Windows separate folders with backslashes.
std::filesystem::path PathOf(std::string text) {
    // For example, "maps\.\wood.png" becomes "maps/wood.png".
    std::replace(text.begin(), text.end(), '\\', '/');
    return std::filesystem::path(text).lexically_normal();
}

// An embedded picture: compressed file bytes (mHeight 0), or texels of blue, green, red, alpha.
std::optional<SceneTexture> EmbeddedTexture(const aiTexture& embedded, PixelBudget& budget) {
    const std::string name = PathOf(embedded.mFilename.C_Str()).filename().string();
    // In this case mWidth is the length of the data in bytes, not a width in pixels.
    if (embedded.mHeight == 0)
        return TextureOfPicture(name, reinterpret_cast<const unsigned char*>(embedded.pcData),
                                embedded.mWidth, budget);
    budget.Take(embedded.mWidth, embedded.mHeight, name);
    SceneTexture texture;
    texture.name = name;
    texture.pixelWidth = static_cast<int32_t>(embedded.mWidth);
    texture.pixelHeight = static_cast<int32_t>(embedded.mHeight);
    const std::size_t texels = static_cast<std::size_t>(embedded.mWidth) * embedded.mHeight;
    for (std::size_t i = 0; i < texels; ++i) {
        const aiTexel& texel = embedded.pcData[i];
        texture.argb.insert(texture.argb.end(), {texel.a, texel.r, texel.g, texel.b});
    }
    return texture;
}

} // namespace

int32_t AssimpTextures::Of(const aiMaterial& material) {
    aiString path;
    if (material.GetTexture(aiTextureType_DIFFUSE, 0, &path) != AI_SUCCESS || path.length == 0)
        return 0;
    const std::string key = path.C_Str();
    if (const auto known = numbers.find(key); known != numbers.end())
        return known->second;
    if (const aiTexture* embedded = source.GetEmbeddedTexture(path.C_Str()))
        return Add(EmbeddedTexture(*embedded, budget), key);
    const std::filesystem::path file = PathOf(key);
    // A relative path is joined to the model file's folder, so the result does not depend on where
    // the model was opened from within its own tree.
    return Add(
        TextureOfPictureFile(file.filename().string(), file.is_absolute() ? file : folder / file, budget),
        key);
}

int32_t AssimpTextures::Add(std::optional<SceneTexture> texture, const std::string& key) {
    // Numbers count from 1, so the first texture stored gets 1. A picture that could not be read
    // is remembered as 0 and not tried again.
    int32_t number = 0;
    if (texture) {
        model.textures.push_back(std::move(*texture));
        number = static_cast<int32_t>(model.textures.size());
    }
    numbers[key] = number;
    return number;
}

} // namespace simhost
