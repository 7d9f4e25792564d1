// Attribute names and indices by way of the host's attribute record.
#include <cstring>

#include "CH/CH.h"
#include "host/HostAdapter.h"

namespace {

// The one name buffer of the add-on; every call overwrites it.
char attributeName[KH_ATTR_NAME_SIZE];

} // namespace

const char* GetAttributeName(API_AttrTypeID type, const API_AttributeIndex& index) {
    std::memset(attributeName, 0, sizeof attributeName);
    API_Attribute attribute{};
    attribute.typeID = type;
    attribute.index = AttributeIndexToInt(index);
    if (ACAPI::GetAttribute(&attribute) != NoError)
        return attributeName;
    attribute.name[sizeof attribute.name - 1] = '\0';
    CHTruncate(attribute.name, attributeName, sizeof attributeName);
    return attributeName;
}

API_AttributeIndex& SearchAttributeIndex(API_AttributeIndex& result, API_AttrTypeID type, const char* name) {
    MakeAttributeIndex(result, 0);
    API_Attribute attribute{};
    attribute.typeID = type;
    CHTruncate(name, attribute.name, sizeof attribute.name);
    if (ACAPI::SearchAttribute(&attribute) != NoError)
        return result;
    return MakeAttributeIndex(result, attribute.index);
}
