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

// Callers take a null result to mean that the model has no texture of this number.
const SceneTexture* TextureAt(KHHost* host, int32_t texture) {
    return Numbered(HostLibrary::Of(host).GetScene().model.textures, texture);
}

// Passes the call's name and its texture or material number, as text, to the host's fault check; a
// result other than KH_NOERROR becomes the call's answer.
KHErr Check(KHHost* host, const char* call, int32_t number) {
    return HostLibrary::Of(host).Faults().Check(call, std::to_string(number));
}

// The texture that `call` asks for, once the call has passed its fault check; null with the call's
// answer in `err` when it has not or there is no such texture.
const SceneTexture* TextureOfCall(KHHost* host, const char* call, int32_t texture, KHErr* err) {
    *err = Check(host, call, texture);
    // The lookup waits for the fault check, so a fault is reported even for a number that has no
    // texture.
    const SceneTexture* found = *err == KH_NOERROR ? TextureAt(host, texture) : nullptr;
    if (*err == KH_NOERROR && found == nullptr)
        *err = KH_ERR_BADINDEX;
    return found;
}

// The size of the pixel map that the texture's record announces.
int64_t PixelMapBytes(const SceneTexture& texture) {
    // Four bytes a pixel, computed in 64 bits: 40000 by 40000 gives 6,400,000,000, beyond an
    // int32_t. A negative side counts as 0 and makes the map empty.
    return 4 * static_cast<int64_t>(std::max(texture.pixelWidth, 0)) * std::max(texture.pixelHeight, 0);
}

KHErr GetTexture(KHHost* host, int32_t texture, KHTexture* record) {
    KHErr err = KH_NOERROR;
    const SceneTexture* found = TextureOfCall(host, "textures.getTexture", texture, &err);
    if (found == nullptr)
        return err;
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
    KHErr err = KH_NOERROR;
    const SceneTexture* found = TextureOfCall(host, "textures.getTextureName", texture, &err);
    if (found == nullptr)
        return err;
    return ReplyText(found->name, buffer, capacity, length);
}

// Fills exactly the announced size of the map, whatever the length of the stored array, and writes
// nothing when it refuses.
KHErr GetTexturePixels(KHHost* host, int32_t texture, uint8_t* pixels, int64_t capacity) {
    KHErr err = KH_NOERROR;
    const SceneTexture* found = TextureOfCall(host, "textures.getTexturePixels", texture, &err);
    if (found == nullptr)
        return err;
    const int64_t needed = PixelMapBytes(*found);
    // An empty map needs no buffer, so null pixels with capacity 0 are accepted for it.
    if (capacity < needed || (needed > 0 && pixels == nullptr))
        return KH_ERR_BADPARS;
    // The stored array may be shorter or longer than the map. A 2 by 2 texture needs 16 bytes:
    // with 12 stored, 12 are copied and 4 zeroed below; with 20 stored, the last 4 are left out.
    const auto given =
        static_cast<std::size_t>(std::min<int64_t>(needed, static_cast<int64_t>(found->argb.size())));
    // Leaves before the copy, since pixels may be null here.
    if (needed == 0)
        return KH_NOERROR;
    std::copy_n(found->argb.begin(), given, pixels);
    std::fill(pixels + given, pixels + needed, uint8_t{0});
    return KH_NOERROR;
}

// Gives out a pointer into the scene's own array instead of a copy. The caller must not free it,
// and it holds only while that texture's array stays unchanged. On a refusal neither output is
// written, so the error has to be looked at first; GetTexturePixels also serves the textures that
// cannot be lent.
KHErr LendTexturePixels(KHHost* host, int32_t texture, const uint8_t** pixels, int64_t* bytes) {
    KHErr err = KH_NOERROR;
    const SceneTexture* found = TextureOfCall(host, "textures.lendTexturePixels", texture, &err);
    if (found == nullptr)
        return err;
    const int64_t needed = PixelMapBytes(*found);
    // A short array stands for pixels padded with zeros, which only a copy gives.
    if (needed == 0 || static_cast<int64_t>(found->argb.size()) < needed)
        return KH_ERR_NOTSUPPORTED;
    *pixels = found->argb.data();
    *bytes = needed;
    return KH_NOERROR;
}

// Repeats the steps of TextureOfCall for materials: fault check, lookup, then KH_ERR_BADINDEX for
// an unknown number.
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
    // Copies as many components as the scene's array has, so the record's array must not be
    // shorter; the same goes for specularColor.
    std::copy(std::begin(s.emissionColor), std::end(s.emissionColor), shading->emissionColor);
    shading->ambientReflection = s.ambientReflection;
    shading->diffuseReflection = s.diffuseReflection;
    shading->shining = s.shining;
    shading->specularReflection = s.specularReflection;
    std::copy(std::begin(s.specularColor), std::end(s.specularColor), shading->specularColor);
    shading->textureRotationAngle = s.textureRotationAngle;
    return KH_NOERROR;
}

// Filled by position: the table's size comes first, then the functions in the order of the
// struct's fields. Moving an entry here without the struct would put a function in the wrong slot.
const KHTextureFunctions table = {
    sizeof(KHTextureFunctions), GetTexture,         GetTextureName,
    GetTexturePixels,           GetMaterialShading, LendTexturePixels,
};

} // namespace

const KHTextureFunctions* TextureTable() {
    return &table;
}

} // namespace simhost
