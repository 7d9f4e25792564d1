#include "ElementTypeNames.h"

#include <map>

namespace simhost {

namespace {

const std::map<int32_t, std::string>& HostNames() {
    // The construction elements that the loaders make; a scene file names any others.
    static const std::map<int32_t, std::string> names = {
        {1, "Wall"},   {2, "Column"}, {3, "Beam"}, {4, "Window"}, {5, "Door"},
        {6, "Object"}, {7, "Lamp"},   {8, "Slab"}, {9, "Roof"},   {10, "Mesh"},
    };
    return names;
}

} // namespace

const std::string* ElementTypeName(const SceneModel& model, int32_t typeId, int32_t) {
    if (const auto own = model.elementTypeNames.find(typeId); own != model.elementTypeNames.end())
        return &own->second;
    const auto found = HostNames().find(typeId);
    return found != HostNames().end() ? &found->second : nullptr;
}

} // namespace simhost
