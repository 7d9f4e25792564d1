// The texture calls of the host table: model textures with their pixels, and material shading.
#include <algorithm>
#include <cstring>
#include <string>

#include "HostLibrary.h"
#include "ServiceTables.h"
#include "TextReply.h"
#include "scene/Numbered.h"

namespace simhost {

namespace {

const SceneTexture* TextureAt(KHHost* host, int32_t texture) {
    return Numbered(HostLibrary::Of(host).GetScene().model.textures, texture);
}

KHErr Check(KHHost* host, const char* call, int32_t number) {
    return HostLibrary::Of(host).Faults().Check(call, std::to_string(number));
}

KHErr GetTexture(KHHost* host, int32_t texture, KHTexture* record) {
    if (KHErr err = Check(host, "textures.getTexture", texture))
        return err;
    const SceneTexture* found = TextureAt(host, texture);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    *record = KHTexture{};
    record->pixelWidth = found->pixelWidth;
    record->pixelHeight = found->pixelHeight;
    record->xSize = found->xSize;
    record->ySize = found->ySize;
    record->bumpMap = found->bumpMap ? 1 : 0;
    record->transparent = found->transparent ? 1 : 0;
    record->mirrorX = found->mirrorX ? 1 : 0;
    record->mirrorY = found->mirrorY ? 1 : 0;
    return KH_NOERROR;
}

KHErr GetTextureName(KHHost* host, int32_t texture, char* buffer, int32_t capacity, int32_t* length) {
    if (KHErr err = Check(host, "textures.getTextureName", texture))
        return err;
    const SceneTexture* found = TextureAt(host, texture);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    return ReplyText(found->name, buffer, capacity, length);
}

KHErr GetTexturePixels(KHHost* host, int32_t texture, uint8_t* pixels, int64_t capacity) {
    if (KHErr err = Check(host, "textures.getTexturePixels", texture))
        return err;
    const SceneTexture* found = TextureAt(host, texture);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    const int64_t needed =
        4 * static_cast<int64_t>(std::max(found->pixelWidth, 0)) * std::max(found->pixelHeight, 0);
    if (capacity < needed || (needed > 0 && pixels == nullptr))
        return KH_ERR_BADPARS;
    const auto given =
        static_cast<std::size_t>(std::min<int64_t>(needed, static_cast<int64_t>(found->argb.size())));
    if (needed == 0)
        return KH_NOERROR;
    std::copy_n(found->argb.begin(), given, pixels);
    std::fill(pixels + given, pixels + needed, uint8_t{0});
    return KH_NOERROR;
}

KHErr GetMaterialShading(KHHost* host, int32_t material, KHMaterialShading* shading) {
    if (KHErr err = Check(host, "textures.getMaterialShading", material))
        return err;
    const SceneMaterial* found = Numbered(HostLibrary::Of(host).GetScene().model.materials, material);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    const SceneShading& s = found->shading;
    *shading = KHMaterialShading{};
    shading->transparency = s.transparency;
    shading->transparencyAttenuation = s.transparencyAttenuation;
    shading->emissionAttenuation = s.emissionAttenuation;
    std::copy(std::begin(s.emissionColor), std::end(s.emissionColor), shading->emissionColor);
    shading->ambientReflection = s.ambientReflection;
    shading->diffuseReflection = s.diffuseReflection;
    shading->shining = s.shining;
    shading->specularReflection = s.specularReflection;
    std::copy(std::begin(s.specularColor), std::end(s.specularColor), shading->specularColor);
    shading->textureRotationAngle = s.textureRotationAngle;
    return KH_NOERROR;
}

const KHTextureFunctions table = {
    sizeof(KHTextureFunctions), GetTexture, GetTextureName, GetTexturePixels, GetMaterialShading,
};

} // namespace

const KHTextureFunctions* TextureTable() {
    return &table;
}

} // namespace simhost
