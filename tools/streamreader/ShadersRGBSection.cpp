#include "Sections.h"

#include <algorithm>

namespace streamreader {

namespace {

constexpr std::size_t HeadBytes = 8;

// The head at the cursor, or null when the next bytes cannot be one.
nlohmann::json PlausibleHead(StreamCursor cursor) {
    if (cursor.Remaining() < HeadBytes)
        return nullptr;
    const int32_t largestIndex = cursor.Long("largest material index");
    const int32_t materialsType = cursor.Long("materials type");
    if (largestIndex < 0 || materialsType < 1 || materialsType > 3)
        return nullptr;
    return {{"largestMaterialIndex", largestIndex}, {"materialsType", materialsType}};
}

// Whether the sections after this one read to the trailer when the next bytes are this head of a
// section without records.
bool RestReadsAfterHead(StreamCursor cursor, StreamState state, const nlohmann::json& head) {
    cursor.Bytes(HeadBytes, "materials head");
    state.materialsType = head.at("materialsType").get<int32_t>();
    state.keepMeshRecords = false;
    const auto& sections = Sections();
    const auto next = std::find_if(sections.begin(), sections.end(),
                                   [](const Section& section) { return section.parse == ParseShadersRGB; });
    try {
        ParseSections(next + 1, cursor, state, [](const char*, nlohmann::json&&) {});
    } catch (const StreamError&) {
        return false;
    }
    return cursor.Remaining() == 0;
}

bool HasHead(const StreamCursor& cursor, const StreamState& state) {
    if (state.Count(Counter::Sh) > 0)
        return true;
    const nlohmann::json head = PlausibleHead(cursor);
    return !head.is_null() && RestReadsAfterHead(cursor, state, head);
}

} // namespace

// The head stands only when the host listed its materials. With records it must be there; without
// any it is there exactly when the rest of the stream reads with it.
nlohmann::json ParseShadersRGB(StreamCursor& cursor, StreamState& state) {
    nlohmann::json section;
    section["head"] = nullptr;
    if (HasHead(cursor, state)) {
        const std::size_t headAt = cursor.Offset();
        const int32_t largestIndex = cursor.Long("largest material index");
        const int32_t materialsType = cursor.Long("materials type");
        if (materialsType < 1 || materialsType > 3)
            cursor.FailAt(headAt + 4, "materials type " + std::to_string(materialsType) + " is not 1 to 3");
        section["head"] = {{"largestMaterialIndex", largestIndex}, {"materialsType", materialsType}};
        state.materialsType = materialsType;
    }
    nlohmann::json materials = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::Sh); ++i) {
        nlohmann::json material;
        material["name"] = cursor.Str("material name");
        material["reference"] = cursor.Long("material reference");
        const std::size_t kindAt = cursor.Offset();
        const int32_t kind = cursor.Long("material kind");
        if (kind < 0 || kind > 3)
            cursor.FailAt(kindAt, "material kind " + std::to_string(kind) + " is not 0 to 3");
        material["kind"] = kind;
        material["color"] = {cursor.Real("red"), cursor.Real("green"), cursor.Real("blue")};
        materials.push_back(std::move(material));
    }
    section["materials"] = std::move(materials);
    return section;
}

} // namespace streamreader
