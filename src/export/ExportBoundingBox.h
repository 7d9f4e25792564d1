// The BOX section: the bounding box of the kept elements' mesh bodies. It stands before the
// sections that read the bodies, so its corners are grown in the mesh walk and written over the
// room that BOX leaves for them.
#pragma once

#include <algorithm>

#include "ModelerAPI/ConvexPolygon.h"
#include "ModelerAPI/MeshBody.h"
#include "ModelerAPI/Vertex.h"

class ExportContext;

// Both corners in raw host coordinates. An empty box keeps the start corners.
struct BoundingBox {
    ModelerAPI::Vertex minimum{1e11, 1e11, 1e11};
    ModelerAPI::Vertex maximum{-1e11, -1e11, -1e11};

    void Extend(const ModelerAPI::Vertex& vertex) {
        minimum.x = std::min(minimum.x, vertex.x);
        minimum.y = std::min(minimum.y, vertex.y);
        minimum.z = std::min(minimum.z, vertex.z);
        maximum.x = std::max(maximum.x, vertex.x);
        maximum.y = std::max(maximum.y, vertex.y);
        maximum.z = std::max(maximum.z, vertex.z);
    }
};

// Grows the box by the corners of the convex polygon; throws what the host throws.
void ExtendBoxByCorners(BoundingBox& box, const ModelerAPI::MeshBody& body,
                        const ModelerAPI::ConvexPolygon& convexPolygon);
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
