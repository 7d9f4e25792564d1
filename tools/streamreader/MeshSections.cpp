// POINTS, UVWCOORD and OBJECTS: the k-th UVWCOORD record belongs to the k-th OBJECTS record.
#include <vector>

#include "Sections.h"

namespace streamreader {

namespace {

// A polygon needs at least 3 vertices. Both UVWCOORD and OBJECTS read their counts through this
// check, so the count is positive when it is turned into a size or used as a loop bound.
int32_t ReadVertexCount(StreamCursor& cursor, const char* what) {
    const std::size_t at = cursor.Offset();
    const int32_t count = cursor.Long(what);
    if (count < 3)
        cursor.FailAt(at, std::string(what) + " " + std::to_string(count) + " is below 3");
    return count;
}

} // namespace

// When mesh records are not kept, the coordinates are still passed over, so that the cursor
// reaches the next section, and the array comes back empty.
nlohmann::json ParsePoints(StreamCursor& cursor, StreamState& state) {
    nlohmann::json points = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::Point); ++i) {
        if (state.keepMeshRecords)
            points.push_back(ReadPoint(cursor, "point"));
        else
            cursor.SkipReals(3, "point");
    }
    return points;
}

// Leaves the vertex count of every record in the state, also when the coordinates are skipped.
// ParseObjects needs these counts, so this must run before it with the same state.
nlohmann::json ParseUVWCoords(StreamCursor& cursor, StreamState& state) {
    // Equal totals are what lets ParseObjects look up a count for each of its polygons without
    // leaving the vector.
    if (state.Count(Counter::Uvw) != state.Count(Counter::Poly))
        cursor.Fail("the trailer counts " + std::to_string(state.Count(Counter::Uvw)) +
                    " UVWCOORD records for " + std::to_string(state.Count(Counter::Poly)) +
                    " OBJECTS records");
    nlohmann::json polygons = nlohmann::json::array();
    // Counts from an earlier run with this state would shift the pairing by position.
    state.uvwVertexCounts.clear();
    for (int32_t i = 0; i < state.Count(Counter::Uvw); ++i) {
        const int32_t count = ReadVertexCount(cursor, "texture coordinate count");
        state.uvwVertexCounts.push_back(count);
        if (!state.keepMeshRecords) {
            // Each vertex has a u and a v, so 4 vertices skip 8 numbers.
            cursor.SkipReals(2 * static_cast<std::size_t>(count), "texture coordinate");
            continue;
        }
        nlohmann::json pairs = nlohmann::json::array();
        for (int32_t k = 0; k < count; ++k)
            pairs.push_back({cursor.Real("u"), cursor.Real("v")});
        polygons.push_back(std::move(pairs));
    }
    return polygons;
}

// Checks every polygon even when none is kept. The references are compared with counts from the
// state, so skipped points do not weaken the checks.
nlohmann::json ParseObjects(StreamCursor& cursor, StreamState& state) {
    const int32_t materials = state.Count(Counter::Sh);
    nlohmann::json polygons = nlohmann::json::array();
    std::vector<int32_t> vertices;
    for (int32_t i = 0; i < state.Count(Counter::Poly); ++i) {
        // -1: a polygon without material. Without SHADERS_RGB records the number refers to nothing.
        const std::size_t materialAt = cursor.Offset();
        const int32_t material = cursor.Long("polygon material");
        // With 3 materials, -1 and 0 to 2 pass and 3 fails. With 0 materials, a 7 passes and is
        // kept as read, so it must not be used as an index.
        if (materials > 0 && material != -1)
            CheckReference(cursor, materialAt, "polygon material", material, materials, "SHADERS_RGB");
        const std::size_t objectAt = cursor.Offset();
        const int32_t object = cursor.Long("polygon element");
        CheckReference(cursor, objectAt, "polygon element", object, state.Count(Counter::Object), "ELEMENTS");
        const std::size_t countAt = cursor.Offset();
        const int32_t count = ReadVertexCount(cursor, "polygon vertex count");
        const int32_t paired = state.uvwVertexCounts[static_cast<std::size_t>(i)];
        if (count != paired)
            cursor.FailAt(countAt, "polygon " + std::to_string(i) + " has " + std::to_string(count) +
                                       " vertices, its UVWCOORD record " + std::to_string(paired));
        // One vector serves all polygons and is copied into the record below, so it has to be
        // emptied for each.
        vertices.clear();
        for (int32_t k = 0; k < count; ++k) {
            const std::size_t at = cursor.Offset();
            const int32_t vertex = cursor.Long("vertex index");
            CheckReference(cursor, at, "vertex index", vertex, state.Count(Counter::Point), "POINTS");
            vertices.push_back(vertex);
        }
        // An empty result can therefore mean that the records were not kept, not that the stream
        // has no polygons.
        if (state.keepMeshRecords)
            polygons.push_back({{"material", material}, {"object", object}, {"vertices", vertices}});
    }
    return polygons;
}

} // namespace streamreader
