// The material's shading and extra parameters.
#include "ACAPI/HostConnection.h"
#include "ModelerAPI/HostFailure.h"
#include "ModelerAPI/Material.h"

namespace ModelerAPI {

const KHMaterialShading& Material::Shading() const {
    // The cached copy serves only while shadingOf equals the current number, so an object refilled
    // with another material reads again. Number 0 is kept out of the cache and ends in the
    // KH_ERR_BADINDEX failure below.
    if (shadingOf == number && number != 0)
        return shading;
    // Reading into a local leaves the earlier shading and its number paired as they were when the
    // call fails.
    KHMaterialShading read{};
    const KHErr err =
        number != 0 ? ACAPI::HostCall<&KHHostFunctions::textures, &KHTextureFunctions::getMaterialShading>(
                          number, &read)
                    : KH_ERR_BADINDEX;
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read a material's shading", err);
    shading = read;
    shadingOf = number;
    return shading;
}

Color Material::GetEmissionColor() const {
    const KHMaterialShading& s = Shading();
    return Color{s.emissionColor[0], s.emissionColor[1], s.emissionColor[2]};
}

Color Material::GetSpecularColor() const {
    const KHMaterialShading& s = Shading();
    return Color{s.specularColor[0], s.specularColor[1], s.specularColor[2]};
}

void Material::GetExtraParameters(ParameterList& parameters) const {
    // Number 0 gives a list without an owner, which counts 0 parameters, where Shading() would
    // throw.
    parameters =
        number != 0 ? ParameterList(KHParameterOwner{KH_PARAMETERS_OF_MATERIAL, number, 0}) : ParameterList();
}

} // namespace ModelerAPI
