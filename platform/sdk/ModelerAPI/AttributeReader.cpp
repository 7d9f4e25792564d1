/*
 * Gives the caller a new attribute reader to own, or null when the host call fails or reports none
 * available.
 */
#include "ACAPI/HostConnection.h"
#include "ModelerAPI/Sight.h"

namespace Modeler {

IAttributeReader* NewAttributeReader() {
    uint8_t available = 0;
    if (ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getAttributeReader>(&available) !=
            KH_NOERROR ||
        available == 0)
        return nullptr;
    return new IAttributeReader();
}

} // namespace Modeler
