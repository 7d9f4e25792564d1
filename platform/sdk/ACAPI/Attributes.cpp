/*
 * Passes attribute queries through HostCall to the host's table of attribute functions. One
 * attribute is filled in the caller's record; a list takes two calls, the first for the count and
 * the second for the records.
 */
#include "ACAPI/Attributes.h"

#include <algorithm>
#include <vector>

#include "ACAPI/HostConnection.h"

namespace ACAPI {

GSErrCode GetAttribute(API_Attribute* attribute) {
    if (attribute == nullptr)
        return KH_ERR_BADPARS;
    return HostCall<&KHHostFunctions::attributes, &KHAttributeFunctions::getAttribute>(attribute);
}

GSErrCode SearchAttribute(API_Attribute* attribute) {
    if (attribute == nullptr)
        return KH_ERR_BADPARS;
    return HostCall<&KHHostFunctions::attributes, &KHAttributeFunctions::searchAttribute>(attribute);
}

GSErrCode GetAttributesByType(API_AttrTypeID type, GS::Array<API_Attribute>& attributes) {
    attributes.Clear();
    int32_t count = 0;
    // No buffer and a capacity of 0: this call is made for the count alone.
    GSErrCode result = HostCall<&KHHostFunctions::attributes, &KHAttributeFunctions::getAttributesByType>(
        type, nullptr, 0, &count);
    if (result != NoError || count <= 0)
        return result;
    std::vector<API_Attribute> records(static_cast<std::size_t>(count));
    result = HostCall<&KHHostFunctions::attributes, &KHAttributeFunctions::getAttributesByType>(
        type, records.data(), count, &count);
    if (result != NoError)
        return result;
    // The second call sets count anew. With room for 5, a count of 3 keeps 3 records, and a count
    // of 8 keeps the 5 there was room for.
    records.resize(std::min(records.size(), static_cast<std::size_t>(std::max(count, 0))));
    attributes.SetCapacity(static_cast<USize>(records.size()));
    for (const API_Attribute& record : records)
        attributes.Push(record);
    return NoError;
}

} // namespace ACAPI
