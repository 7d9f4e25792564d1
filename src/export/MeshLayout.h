// The sizes of the mesh sections, measured before they are written, so that one walk over the
// bodies can write POINTS, UVWCOORD and OBJECTS each at its own offset.
#pragma once

#include <vector>

#include "GS/Types.h"
#include "ModelerAPI/MeshBody.h"

class ExportContext;

// Only bodies with both vertices and polygons reach the mesh sections.
inline bool IsExported(const ModelerAPI::MeshBody& body) {
    return body.GetPolygonCount() >= 1 && body.GetVertexCount() >= 1;
}

// Convex polygons of fewer vertices are no surfaces: they grow the box but have no records.
constexpr Int32 SurfaceMinimumVertices = 3;

struct MeshLayout {
    std::vector<Int32> keptElements; // their numbers, in walk order
    UInt64 pointCount = 0;
    UInt64 polygonCount = 0; // convex polygons of at least SurfaceMinimumVertices vertices
    UInt64 cornerCount = 0;  // their vertices
};

// Walks the kept elements of numbers 1 to elementCount and counts what their exported bodies hold,
// reading the bodies into `body`; throws what the host throws. Neither progress nor cancel.
MeshLayout MeasureMeshes(const ExportContext& context, Int32 elementCount, ModelerAPI::MeshBody& body);
