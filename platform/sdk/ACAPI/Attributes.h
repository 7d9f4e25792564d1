// The host's attributes (materials, layers) on the add-on's side of the table.
#pragma once

#include "AttributeFunctions.h"
#include "GS/Array.h"
#include "GS/Types.h"

using API_AttrTypeID = Int32;
constexpr API_AttrTypeID API_LayerID = KH_ATTR_LAYER;
constexpr API_AttrTypeID API_MaterialID = KH_ATTR_MATERIAL;

// The host's record of one attribute: its type, its index and its name.
using API_Attribute = KHAttribute;

// The host's attribute-index value type.
class API_AttributeIndex {
public:
    constexpr API_AttributeIndex() = default;
    constexpr explicit API_AttributeIndex(Int32 value) : value(value) {}
    constexpr Int32 ToInt32() const { return value; }
    constexpr bool operator==(const API_AttributeIndex&) const = default;

private:
    Int32 value = 0;
};

namespace ACAPI {

// Fills the name of the attribute whose type and index are set.
GSErrCode GetAttribute(API_Attribute* attribute);
// Fills the index of the attribute whose type and name are set.
GSErrCode SearchAttribute(API_Attribute* attribute);
// Every attribute of one type, in the host's order.
GSErrCode GetAttributesByType(API_AttrTypeID type, GS::Array<API_Attribute>& attributes);

} // namespace ACAPI
