// A tessellated body of an element: vertices and polygons. The first read of its vertices, of
// its polygons and of its texture coordinates each takes the whole array from the host.
#pragma once

#include <memory>

#include "ModelerAPI/BodyData.h"
#include "ModelerAPI/CheckedPolygons.h"
#include "ModelerAPI/HostFailure.h"
#include "ModelerAPI/Polygon.h"
#include "ModelerAPI/Vertex.h"

namespace ModelerAPI {

class MeshBody {
public:
    MeshBody();

    Int32 GetVertexCount() const { return data->info.vertexCount; }
    Int32 GetPolygonCount() const { return data->info.polygonCount; }

    // Vertex `index` (from 1). The coordinates are read whole before the stores, which the compiler
    // need not take for stores into the host's array.
    void GetVertex(Int32 index, Vertex* __restrict vertex, CoordinateSystem = CoordinateSystem::World) const {
        BodyData& arrays = *data;
        const UInt32 at = static_cast<UInt32>(index) - 1u;
        if (at >= arrays.readableVertices) [[unlikely]]
            arrays.PrepareVertex(index);
        const KHVertex found = arrays.vertices[at];
        arrays.lastVertexRead = index;
        *vertex = Vertex{found.x, found.y, found.z};
    }

    // Polygon `index` (from 1) into `polygon`.
    void GetPolygon(Int32 index, Polygon* polygon) const {
        BodyData& arrays = *data;
        if (index < 1 || index > arrays.info.polygonCount)
            ThrowHostFailure("no such polygon", KH_ERR_BADINDEX);
        if (arrays.polygons == nullptr)
            arrays.LoadPolygons(checked);
        const auto at = static_cast<std::size_t>(index - 1);
        arrays.ThrowIfPolygonFailed(at);
        if (polygon->data != data)
            polygon->data = data;
        polygon->record = arrays.polygons[at];
    }

    // The convex polygons of at least `minimumVertexCount` vertices among those of every polygon,
    // and their vertices, as reading each polygon and convex polygon would count them; throws what
    // those reads would throw, at the first item that fails.
    struct ConvexPolygonTally {
        UInt64 count = 0;
        UInt64 vertices = 0;
    };
    ConvexPolygonTally TallyConvexPolygons(Int32 minimumVertexCount) const;

private:
    friend class Element;
    // Refills the body; the arrays of polygons still held elsewhere stay as they were.
    void Fill(Int32 element, Int32 body, const KHBodyInfo& info);
    std::shared_ptr<BodyData>& FreeArrays();

    std::shared_ptr<BodyData> data;
    // Two sets of arrays, one of which `data` is: the polygon objects of a walk hold on to the
    // arrays of the body that they were read from until they are refilled from the next body, so
    // one set can be refilled while the other is still held, and a walk allocates no arrays anew.
    std::shared_ptr<BodyData> sets[2];
    // What the readers of this object checked of the host's arrays, so that a second walk over the
    // same bodies does not check them again.
    mutable CheckedPolygons checked;
};

} // namespace ModelerAPI
