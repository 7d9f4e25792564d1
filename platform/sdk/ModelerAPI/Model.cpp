/*
 * Answers each query about the model with host calls, and fills the caller's element or material
 * only after all the calls for it have succeeded. EXPGetModel opens the model of a sight and sets
 * the filled flag. While the flag is unset, counts are zero and item reads fail with
 * KH_ERR_BADINDEX without asking the host.
 */
#include "ModelerAPI/Model.h"

#include <string>

#include "ACAPI/HostConnection.h"
#include "ACAPI/HostText.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

KHModelCounts Model::Counts() const {
    KHModelCounts counts{};
    if (!filled)
        return counts;
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getCounts>(&counts);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read the model's counts", err);
    return counts;
}

void Model::GetElement(Int32 index, Element* element) const {
    KHElementInfo info{};
    const KHErr err =
        filled ? ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getElement>(index, &info)
               : KH_ERR_BADINDEX;
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read an element", err);
    element->number = index;
    element->info = info;
}

void Model::GetMaterial(const AttributeIndex& index, Material* material) const {
    const Int32 number = index.GetIndex();
    KHMaterial record{};
    KHErr err =
        filled ? ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getMaterial>(number, &record)
               : KH_ERR_BADINDEX;
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read a material", err);
    // The name needs a second call, made before any field of the material is set, so a failure
    // cannot leave one material's record beside another's name.
    std::string name;
    err = ACAPI::ReadHostText(
        [number](char* buffer, Int32 capacity, Int32* length) {
            return ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getMaterialName>(
                number, buffer, capacity, length);
        },
        name);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read a material's name", err);
    // Material::Shading() compares this number with that of its cached shading, so a different
    // number makes it read again.
    material->number = number;
    material->record = record;
    material->name = GS::UniString(name.c_str(), CC_UTF8);
}

} // namespace ModelerAPI

GSErrCode EXPGetModel(Modeler::SightPtr sight, ModelerAPI::Model* model, const Modeler::IAttributeReader*) {
    // A null sight is refused before the flag is touched, so a filled model stays filled.
    if (model == nullptr || sight == nullptr)
        return KH_ERR_BADPARS;
    // Cleared before the host call, so a failed open leaves the model empty.
    model->filled = false;
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::openModel>(sight->GetId());
    if (err != KH_NOERROR)
        return err;
    model->filled = true;
    return NoError;
}
