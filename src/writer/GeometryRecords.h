// The point triple, the UVWCOORD record and the OBJECTS record in the stream's layout. Inline: the
// mesh walk writes millions of them, and a call per record would cost more than its bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "GS/Types.h"
#include "writer/GeometryValues.h"
#include "writer/PlacedRecords.h"
#include "writer/RecordBuffer.h"

namespace GeometryRecords {

constexpr std::size_t PointBytes = 24;        // x, z, y as doubles
constexpr std::size_t UVPolygonHeadBytes = 4; // the vertex count
constexpr std::size_t UVPairBytes = 16;       // u, v as doubles
constexpr std::size_t PolygonHeadBytes = 12;  // material position, object, vertex count
constexpr std::size_t PolygonCornerBytes = 4; // a POINTS position

inline std::size_t UVPolygonBytes(Int32 vertexCount) {
    return UVPolygonHeadBytes + UVPairBytes * static_cast<std::size_t>(vertexCount);
}

inline std::size_t PolygonBytes(Int32 vertexCount) {
    return PolygonHeadBytes + PolygonCornerBytes * static_cast<std::size_t>(vertexCount);
}

// Texture coordinate components below this magnitude are noise of the host's arithmetic: written as
// 0. Both at once; a component that is no number is kept, and -0.0 becomes 0.0.
inline PairUV WithoutNoise(PairUV pair) {
    using Components = double __attribute__((vector_size(16)));
    using Bits = long long __attribute__((vector_size(16)));
    constexpr double UVNoise = 1e-10;
    const Components components{pair.u, pair.v};
    const auto magnitudes =
        reinterpret_cast<Components>(reinterpret_cast<Bits>(components) & Bits{INT64_MAX, INT64_MAX});
    // A comparison is true or all ones; no number is never below the noise.
    const auto kept = reinterpret_cast<Components>(reinterpret_cast<Bits>(components) &
                                                   ~(magnitudes < Components{UVNoise, UVNoise}));
    return {kept[0], kept[1]};
}

inline RecordFields& PutUV(RecordFields& fields, PairUV pair) {
    const PairUV written = WithoutNoise(pair);
    return fields.Double(written.u).Double(written.v);
}

// The fields go by value, so that their position stays in a register through the stores.
inline RecordFields PutPoints(RecordFields fields, const PointXYZ* points, Int32 count) {
    for (Int32 k = 0; k < count; ++k)
        fields.Double(points[k].x).Double(points[k].z).Double(points[k].y);
    return fields;
}

inline RecordFields PutUVPolygon(RecordFields fields, const PairUV* pairs, Int32 vertexCount) {
    fields.Long(vertexCount);
    for (Int32 k = 0; k < vertexCount; ++k)
        PutUV(fields, pairs[k]);
    return fields;
}

inline RecordFields PutPolygon(RecordFields fields, Int32 materialPosition, Int32 object,
                               const Int32* vertexIndices, Int32 vertexCount) {
    fields.Long(materialPosition).Long(object).Long(vertexCount);
    for (Int32 k = 0; k < vertexCount; ++k)
        fields.Long(vertexIndices[k]);
    return fields;
}

// Point triples straight into a placed section, up to the count given; kept by Commit.
class PlacedPoints {
public:
    PlacedPoints(PlacedRecords& section, Int32 count)
        : section(section), fields(section.Begin(PointBytes * static_cast<std::size_t>(count))) {}

    void Put(const PointXYZ& point) { fields.Double(point.x).Double(point.z).Double(point.y); }
    void Commit() { section.Commit(fields); }

private:
    PlacedRecords& section;
    RecordFields fields;
};

// The UVWCOORD and OBJECTS records of one convex polygon, filled corner by corner straight into
// their placed sections, so that no corner is gathered first; kept by Commit. The OBJECTS record
// takes its material as the position that the material table gives.
class PlacedPolygon {
public:
    PlacedPolygon(PlacedRecords& uvs, PlacedRecords& polygons, Int32 materialPosition, Int32 object,
                  Int32 vertexCount)
        : uvs(uvs), polygons(polygons), uvFields(uvs.Begin(UVPolygonBytes(vertexCount))),
          polygonFields(polygons.Begin(PolygonBytes(vertexCount))) {
        uvFields.Long(vertexCount);
        polygonFields.Long(materialPosition).Long(object).Long(vertexCount);
    }

    // The next corner: its texture coordinate and its POINTS position.
    void PutCorner(PairUV pair, Int32 vertexIndex) {
        PutUV(uvFields, pair);
        polygonFields.Long(vertexIndex);
    }
    void Commit() {
        uvs.Commit(uvFields);
        polygons.Commit(polygonFields);
    }

private:
    PlacedRecords& uvs;
    PlacedRecords& polygons;
    RecordFields uvFields;
    RecordFields polygonFields;
};

} // namespace GeometryRecords
