/*
 * Answers texture and colour queries from the material's stored record, and leaves comparison to
 * the host.
 */
#include "ModelerAPI/Material.h"

#include "ACAPI/HostConnection.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

void Material::GetTextureIndex(AttributeIndex& index) const {
    // Number 0 means no texture, so the index is reset and does not keep a value from an earlier
    // call.
    if (record.textureIndex == 0)
        index = AttributeIndex();
    else
        index = AttributeIndex(AttributeIndex::TextureIndex, record.textureIndex);
}

Color Material::GetSurfaceColor() const {
    return Color{record.surfaceColor[0], record.surfaceColor[1], record.surfaceColor[2]};
}

bool Material::operator==(const Material& other) const {
    // Number 0 is unknown to the host, so it is settled here: two unfilled materials are equal, an
    // unfilled and a filled one are not.
    if (number == 0 || other.number == 0)
        return number == other.number;
    UInt8 equal = 0;
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::compareMaterials>(
        number, other.number, &equal);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot compare two materials", err);
    return equal != 0;
}

} // namespace ModelerAPI
