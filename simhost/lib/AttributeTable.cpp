// The attributes calls of the host table.
#include <algorithm>
#include <cstring>

#include "HostLibrary.h"
#include "HostText.h"
#include "ServiceTables.h"

namespace simhost {

namespace {

// The host's attributes of one type, none for a type it does not have.
const std::vector<SceneAttribute>* AttributesOf(HostLibrary& library, int32_t typeID) {
    // The result points into the scene itself, so callers read the live lists without a copy.
    SceneAttributes& attributes = library.GetScene().attributes;
    switch (typeID) {
    case KH_ATTR_LAYER:
        return &attributes.layers;
    case KH_ATTR_MATERIAL:
        return &attributes.materials;
    default:
        return nullptr;
    }
}

// The name as the host hands it out: cut to the record's name field.
std::string HandedOutName(const std::string& name) {
    char buffer[KH_ATTR_NAME_SIZE];
    CopyText(name, buffer, sizeof buffer);
    return buffer;
}

// Looks up by the type and index in the caller's record and fills in the name only. A null record
// or unknown type gives KH_ERR_BADPARS, an index not in the list KH_ERR_BADINDEX, and the name is
// then left as it was.
KHErr GetAttribute(KHHost* host, KHAttribute* attribute) {
    HostLibrary& library = HostLibrary::Of(host);
    if (attribute == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("attributes.getAttribute"))
        return fault;
    const auto* attributes = AttributesOf(library, attribute->typeID);
    if (attributes == nullptr)
        return KH_ERR_BADPARS;
    // Matches the stored index and not the position in the list, so indices may have gaps or come
    // in any order.
    const auto found =
        std::find_if(attributes->begin(), attributes->end(),
                     [attribute](const SceneAttribute& a) { return a.index == attribute->index; });
    if (found == attributes->end())
        return KH_ERR_BADINDEX;
    CopyText(found->name, attribute->name, sizeof attribute->name);
    return KH_NOERROR;
}

// The reverse of GetAttribute: takes the type and name and fills in the index.
KHErr SearchAttribute(KHHost* host, KHAttribute* attribute) {
    HostLibrary& library = HostLibrary::Of(host);
    if (attribute == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("attributes.searchAttribute"))
        return fault;
    const auto* attributes = AttributesOf(library, attribute->typeID);
    if (attributes == nullptr)
        return KH_ERR_BADPARS;
    // The length is bounded by the field, as a name that fills it may have no terminator.
    const std::string wanted(attribute->name, ::strnlen(attribute->name, sizeof attribute->name));
    // Compares the names as cut to the field, so a long name the add-on received from this table
    // finds its attribute again. When two names are equal after the cut, the first in the list
    // wins.
    const auto found =
        std::find_if(attributes->begin(), attributes->end(),
                     [&wanted](const SceneAttribute& a) { return HandedOutName(a.name) == wanted; });
    if (found == attributes->end())
        return KH_ERR_BADNAME;
    attribute->index = found->index;
    return KH_NOERROR;
}

// The count is the full number of attributes even when fewer fit: with 5 layers and a capacity of
// 3, three records are written and the count is 5. Null records with capacity 0 ask for the count
// alone.
KHErr GetAttributesByType(KHHost* host, int32_t typeID, KHAttribute* records, int32_t capacity,
                          int32_t* count) {
    HostLibrary& library = HostLibrary::Of(host);
    if (count == nullptr || capacity < 0 || (records == nullptr && capacity > 0))
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("attributes.getAttributesByType"))
        return fault;
    const auto* attributes = AttributesOf(library, typeID);
    if (attributes == nullptr)
        return KH_ERR_BADPARS;
    *count = static_cast<int32_t>(attributes->size());
    // The cast relies on the check above, since a negative capacity would become a huge one here.
    const std::size_t written = std::min(attributes->size(), static_cast<std::size_t>(capacity));
    for (std::size_t i = 0; i < written; ++i) {
        records[i] = KHAttribute{};
        records[i].typeID = typeID;
        records[i].index = (*attributes)[i].index;
        CopyText((*attributes)[i].name, records[i].name, sizeof records[i].name);
    }
    return KH_NOERROR;
}

// Filled by position, so the functions must stay in the order of the struct's members.
const KHAttributeFunctions table = {
    sizeof(KHAttributeFunctions),
    GetAttribute,
    SearchAttribute,
    GetAttributesByType,
};

} // namespace

const KHAttributeFunctions* AttributeTable() {
    return &table;
}

} // namespace simhost
