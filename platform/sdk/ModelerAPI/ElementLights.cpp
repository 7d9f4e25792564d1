// The lights of an element, one host call each: elements have few lights, if any.
#include "ACAPI/HostConnection.h"
#include "ModelerAPI/Element.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

Int32 Element::GetLightCount() const {
    Int32 count = 0;
    const KHErr err =
        ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getLightCount>(number, &count);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot count the lights of an element", err);
    return count;
}

void Element::GetLight(Int32 index, Light* light) const {
    KHLight record{};
    const KHErr err =
        ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getLight>(number, index, &record);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read a light", err);
    light->element = number;
    light->number = index;
    light->record = record;
}

} // namespace ModelerAPI
