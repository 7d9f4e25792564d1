/*
 * Reads a texture's name and pixels from the host by the number that Model::GetTexture stores
 * along with the record. Sizes come from the record alone. For pixels there are two ways:
 * GetPixelMapView borrows the host's own memory, and GetPixelMap copies when the view is null
 * though the map has pixels.
 */
#include "ModelerAPI/Texture.h"

#include <algorithm>
#include <string>

#include "ACAPI/HostConnection.h"
#include "ACAPI/HostText.h"
#include "ModelerAPI/HostFailure.h"
#include "ModelerAPI/Model.h"

namespace ModelerAPI {

GS::UniString Texture::GetName() const {
    std::string name;
    const KHErr err = ACAPI::ReadHostText(
        [this](char* buffer, Int32 capacity, Int32* length) {
            return ACAPI::HostCall<&KHHostFunctions::textures, &KHTextureFunctions::getTextureName>(
                number, buffer, capacity, length);
        },
        name);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read a texture's name", err);
    return GS::UniString(name.c_str(), CC_UTF8);
}

Int64 Texture::GetPixelMapSize() const {
    // Negative sides count as 0. Both factors are widened before multiplying, so 50000 by 50000
    // gives 2500000000, which would overflow 32 bits.
    return Int64(std::max(record.pixelWidth, 0)) * Int64(std::max(record.pixelHeight, 0));
}

void Texture::GetPixelMap(char* pixels, Int64 capacity) const {
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::textures, &KHTextureFunctions::getTexturePixels>(
        number, reinterpret_cast<uint8_t*>(pixels), capacity);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read a texture's pixels", err);
}

const char* Texture::GetPixelMapView() const {
    // Four bytes a pixel: a 100 by 50 map needs 20000.
    const Int64 needed = GetPixelMapSize() * 4;
    if (needed == 0)
        return nullptr;
    const uint8_t* pixels = nullptr;
    int64_t bytes = 0;
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::textures, &KHTextureFunctions::lendTexturePixels>(
        number, &pixels, &bytes);
    // A host that does not lend pixels is no failure here, so the caller can still copy; other
    // errors throw.
    if (err == KH_ERR_NOTSUPPORTED)
        return nullptr;
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read a texture's pixels", err);
    // A loan shorter than the map counts as none, since a reader would run past its end: 19996
    // bytes for 20000 gives null.
    return pixels != nullptr && bytes >= needed ? reinterpret_cast<const char*>(pixels) : nullptr;
}

void Model::GetTexture(const AttributeIndex& index, Texture* texture) const {
    const Int32 number = index.GetIndex();
    KHTexture record{};
    const KHErr err =
        filled ? ACAPI::HostCall<&KHHostFunctions::textures, &KHTextureFunctions::getTexture>(number, &record)
               : KH_ERR_BADINDEX;
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read a texture", err);
    texture->number = number;
    texture->record = record;
}

} // namespace ModelerAPI
