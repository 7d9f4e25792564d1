// The BOX section: the bounding box of the kept elements' mesh bodies. It stands before the
// sections that read the bodies, so its corners are grown in the mesh walk and written over the
// room that BOX leaves for them.
#pragma once

#include "ModelerAPI/ConvexPolygon.h"
#include "ModelerAPI/MeshBody.h"
#include "ModelerAPI/Vertex.h"

class ExportContext;

// Both corners in raw host coordinates. An empty box keeps the start corners. Each axis grows by
// comparison, x and y together: the box takes a vertex's coordinate only when it is smaller (greater),
// so a coordinate that is no number never enters. The comparisons compile to minpd and maxpd, whose
// intrinsics the compiler may fold as if no operand were a number.
class BoundingBox {
public:
    void Extend(const ModelerAPI::Vertex& vertex) {
        const Pair xy{vertex.x, vertex.y};
        minimumXY = xy < minimumXY ? xy : minimumXY;
        maximumXY = xy > maximumXY ? xy : maximumXY;
        minimumZ = vertex.z < minimumZ ? vertex.z : minimumZ;
        maximumZ = vertex.z > maximumZ ? vertex.z : maximumZ;
    }

    ModelerAPI::Vertex Minimum() const { return {minimumXY[0], minimumXY[1], minimumZ}; }
    ModelerAPI::Vertex Maximum() const { return {maximumXY[0], maximumXY[1], maximumZ}; }

private:
    using Pair = double __attribute__((vector_size(16)));

    Pair minimumXY{1e11, 1e11};
    Pair maximumXY{-1e11, -1e11};
    double minimumZ = 1e11;
    double maximumZ = -1e11;
};

// Grows the box by the corners of the convex polygon; throws what the host throws. Inline, so that
// the walk's convex polygon is seen by no call.
inline void ExtendBoxByCorners(BoundingBox& box, const ModelerAPI::MeshBody& body,
                               const ModelerAPI::ConvexPolygon& convexPolygon) {
    ModelerAPI::Vertex vertex;
    const Int32 vertexCount = convexPolygon.GetVertexCount();
    for (Int32 k = 1; k <= vertexCount; ++k) {
        body.GetVertex(convexPolygon.GetVertexIndex(k), &vertex, ModelerAPI::CoordinateSystem::World);
        box.Extend(vertex);
    }
}
// Grows the box by every corner of every convex polygon of the body. A polygon that the host cannot
// read is printed to the debug channel and costs only its remaining corners.
void ExtendBoxByBody(BoundingBox& box, const ModelerAPI::MeshBody& body);

// Both corners in raw host coordinates, from a walk of its own; null corners throw
// GS::NullPointerException.
void ComputeBoundingBox(const ExportContext& context, ModelerAPI::Vertex* minimum,
                        ModelerAPI::Vertex* maximum);

// BOX: its progress phase, the walk's progress values and cancel polls, and the start corners in the
// room that PatchBoundingBox fills.
void ExportBoundingBox(ExportContext& context);
void PatchBoundingBox(const ExportContext& context, const BoundingBox& box);
