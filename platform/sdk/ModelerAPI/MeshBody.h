// A tessellated body of an element: vertices and polygons. The first read of its vertices, of
// its polygons and of its texture coordinates each fetches the whole array from the host.
#pragma once

#include <memory>

#include "ModelerAPI/BodyData.h"
#include "ModelerAPI/Polygon.h"
#include "ModelerAPI/Vertex.h"

namespace ModelerAPI {

class MeshBody {
public:
    MeshBody();

    Int32 GetVertexCount() const { return data->info.vertexCount; }
    Int32 GetPolygonCount() const { return data->info.polygonCount; }

    // Vertex `index` (from 1).
    void GetVertex(Int32 index, Vertex* vertex, CoordinateSystem system = CoordinateSystem::World) const;
    // Polygon `index` (from 1) into `polygon`.
    void GetPolygon(Int32 index, Polygon* polygon) const;

private:
    friend class Element;
    // Refills the body; the arrays of polygons still held elsewhere stay as they were.
    void Fill(Int32 element, Int32 body, const KHBodyInfo& info);

    std::shared_ptr<BodyData> data;
};

} // namespace ModelerAPI
