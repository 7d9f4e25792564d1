/*
 * Reads an element's identity from its stored record and its bodies from the host, one call each.
 */
#include "ModelerAPI/Element.h"

#include <array>
#include <cstring>

#include "ACAPI/HostConnection.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

GS::Guid Element::GetElemGuid() const {
    std::array<UInt8, 16> bytes;
    std::memcpy(bytes.data(), info.guid.bytes, bytes.size());
    return GS::Guid(bytes);
}

void Element::GetTessellatedBody(Int32 index, MeshBody* body) const {
    // The count comes from the stored record, so a bad number is refused without a host call.
    if (index < 1 || index > info.bodyCount)
        ThrowHostFailure("no such body", KH_ERR_BADINDEX);
    KHBodyInfo bodyInfo{};
    const KHErr err =
        ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getBody>(number, index, &bodyInfo);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read a body", err);
    // Filled only after the host has answered; a failure leaves the caller's body as it was.
    body->Fill(number, index, bodyInfo);
}

} // namespace ModelerAPI
