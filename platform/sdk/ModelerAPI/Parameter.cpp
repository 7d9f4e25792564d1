/*
 * Reads extra parameters from the host by owner and position. ParameterList::GetParameter copies
 * its owner, the position, the record and the name into a parameter, which later uses owner and
 * position to fetch texts and array items on demand. A list whose owner kind is 0 counts as empty
 * without a host call. Failed reads throw, except in GetParameter, which returns false.
 */
#include "ModelerAPI/Parameter.h"

#include <string>

#include "ACAPI/HostConnection.h"
#include "ACAPI/HostText.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

namespace {

// Arguments go by value, so callers pass pointers for whatever the host has to fill in.
template <auto Function, typename... Args> KHErr ParameterCall(Args... args) {
    return ACAPI::HostCall<&KHHostFunctions::extraParameters, Function>(args...);
}

// Serves plain texts and array items alike: GetStringValue passes 0 and 0 for i and j,
// GetArrayItem the item's own indices.
GS::UniString TextOf(const KHParameterOwner& owner, Int32 position, Int32 i, Int32 j) {
    std::string text;
    const KHErr err = ACAPI::ReadHostText(
        [&](char* buffer, Int32 capacity, Int32* length) {
            return ParameterCall<&KHExtraParameterFunctions::getParameterText>(&owner, position, i, j, buffer,
                                                                               capacity, length);
        },
        text);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read a parameter's text", err);
    return GS::UniString(text.c_str(), CC_UTF8);
}

} // namespace

void Parameter::GetStringValue(GS::UniString& value) const {
    value = TextOf(owner, position, 0, 0);
}

void Parameter::GetArrayDimensions(Int32& dim1, Int32& dim2) const {
    // The dimensions were copied with the record, so this makes no host call.
    dim1 = record.dim1;
    dim2 = record.dim2;
}

void Parameter::GetArrayItem(Int32 i, Int32 j, ArrayParameter& item) const {
    // Sets only the member that fits the array's type; the item's other member keeps its earlier
    // value.
    if (record.type == StringArray) {
        item.text = TextOf(owner, position, i, j);
        return;
    }
    const KHErr err =
        ParameterCall<&KHExtraParameterFunctions::getParameterItem>(&owner, position, i, j, &item.number);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read an item of a parameter", err);
}

Int32 ParameterList::GetParameterCount() const {
    if (owner.kind == 0)
        return 0;
    Int32 count = 0;
    const KHErr err = ParameterCall<&KHExtraParameterFunctions::getParameterCount>(&owner, &count);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot count the extra parameters", err);
    return count;
}

bool ParameterList::GetParameter(Int32 position, Parameter& parameter) const {
    KHExtraParameter record{};
    if (ParameterCall<&KHExtraParameterFunctions::getParameter>(&owner, position, &record) != KH_NOERROR)
        return false;
    // The record waits in a local until the name has been read too, since either call can fail.
    std::string name;
    const KHErr err = ACAPI::ReadHostText(
        [&](char* buffer, Int32 capacity, Int32* length) {
            return ParameterCall<&KHExtraParameterFunctions::getParameterName>(&owner, position, buffer,
                                                                               capacity, length);
        },
        name);
    if (err != KH_NOERROR)
        return false;
    parameter.owner = owner;
    parameter.position = position;
    parameter.record = record;
    parameter.name = GS::UniString(name.c_str(), CC_UTF8);
    return true;
}

} // namespace ModelerAPI
