// The point triple, the UVWCOORD record and the OBJECTS record in the stream's layout. Inline: the
// mesh walk writes millions of them, and a call per record would cost more than its bytes.
#pragma once

#include <cmath>
#include <cstddef>

#include "GS/Types.h"
#include "writer/GeometryValues.h"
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

// Texture coordinates below this magnitude are noise of the host's arithmetic: written as 0.
inline double WithoutNoise(double component) {
    constexpr double UVNoise = 1e-10;
    return std::fabs(component) < UVNoise ? 0.0 : component;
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
        fields.Double(WithoutNoise(pairs[k].u)).Double(WithoutNoise(pairs[k].v));
    return fields;
}

inline RecordFields PutPolygon(RecordFields fields, Int32 materialPosition, Int32 object,
                               const Int32* vertexIndices, Int32 vertexCount) {
    fields.Long(materialPosition).Long(object).Long(vertexCount);
    for (Int32 k = 0; k < vertexCount; ++k)
        fields.Long(vertexIndices[k]);
    return fields;
}

} // namespace GeometryRecords
