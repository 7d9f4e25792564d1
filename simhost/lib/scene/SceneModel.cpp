#include "scene/SceneModel.h"

#include <cstring>

namespace simhost {

int32_t SceneBody::AddVertex(double x, double y, double z) {
    vertices.push_back(SceneVertex{x, y, z});
    return static_cast<int32_t>(vertices.size());
}

void SceneBody::AddPolygon(int32_t material, const std::vector<std::vector<int32_t>>& convexParts) {
    BeginPolygon(material);
    for (const std::vector<int32_t>& part : convexParts)
        AddConvexPolygon(part.data(), static_cast<int32_t>(part.size()));
}

void SceneBody::BeginPolygon(int32_t material) {
    polygons.push_back(ScenePolygon{material, static_cast<int32_t>(convexPolygons.size()), 0});
}

// A polygon must have been begun, as its count is raised here. The start is taken before the
// indices go in: with 4 stored, a triangle gets start 4 and count 3.
void SceneBody::AddConvexPolygon(const int32_t* vertexNumbers, int32_t count) {
    convexPolygons.push_back(SceneConvexPolygon{static_cast<int32_t>(vertexIndices.size()), count});
    vertexIndices.insert(vertexIndices.end(), vertexNumbers, vertexNumbers + count);
    ++polygons.back().convexPolygonCount;
}

bool SceneMaterial::SameContent(const SceneMaterial& other) const {
    // Copying and renaming lets the defaulted comparison cover the other fields, including ones
    // added later.
    SceneMaterial renamed = other;
    renamed.name = name;
    return *this == renamed;
}

std::size_t SceneGuidHash::operator()(const SceneGuid& guid) const {
    std::uint64_t low = 0, high = 0;
    std::memcpy(&low, guid.data(), 8);
    std::memcpy(&high, guid.data() + 8, 8);
    // Without the multiplication, GUIDs with two equal halves would all hash to 0.
    return static_cast<std::size_t>(low ^ (high * 0x9E3779B97F4A7C15ull));
}

namespace {

// Two loads and compares each, where the arrays' equality calls memcmp.
bool SameGuid(const SceneGuid& a, const SceneGuid& b) {
    std::uint64_t aLow = 0, aHigh = 0, bLow = 0, bHigh = 0;
    std::memcpy(&aLow, a.data(), 8);
    std::memcpy(&aHigh, a.data() + 8, 8);
    std::memcpy(&bLow, b.data(), 8);
    std::memcpy(&bHigh, b.data() + 8, 8);
    return ((aLow ^ bLow) | (aHigh ^ bHigh)) == 0;
}

} // namespace

const SceneElement* SceneModel::FindElement(const SceneGuid& guid) const {
    const auto found = [&](std::size_t position) {
        lastFound = position;
        return &elements[position];
    };
    const bool indexed = indexedData == elements.data() && indexedSize == elements.size();
    // The walks of an export ask for the elements in order, each once or twice: the element after
    // the one found last and that one are tried first. Only a GUID held once is sure to be the first.
    if (indexed && uniqueGuids)
        for (const std::size_t position : {lastFound + 1, lastFound})
            if (position < elements.size() && SameGuid(elements[position].guid, guid))
                return found(position);
    const auto lookUp = [&]() -> const SceneElement* {
        const auto entry = byGuid.find(guid);
        if (entry == byGuid.end() || entry->second >= elements.size() || elements[entry->second].guid != guid)
            return nullptr;
        return found(entry->second);
    };
    if (indexed)
        if (const SceneElement* element = lookUp())
            return element;
    // New, moved or edited elements: index them afresh.
    IndexElements();
    return lookUp();
}

void SceneModel::IndexElements() const {
    byGuid.clear();
    uniqueGuids = true;
    for (std::size_t i = 0; i < elements.size(); ++i)
        uniqueGuids = byGuid.emplace(elements[i].guid, i).second && uniqueGuids;
    indexedData = elements.data();
    indexedSize = elements.size();
    lastFound = 0;
}

} // namespace simhost
