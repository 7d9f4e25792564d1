// A polygon of a mesh body: its convex parts, its material and its texture coordinates.
#pragma once

#include <memory>

#include "ModelerAPI/AttributeIndex.h"
#include "ModelerAPI/BodyData.h"
#include "ModelerAPI/ConvexPolygon.h"
#include "ModelerAPI/TextureCoordinate.h"
#include "ModelerAPI/Vertex.h"

namespace ModelerAPI {

class Polygon {
public:
    Int32 GetConvexPolygonCount() const { return record.convexPolygonCount; }
    // Convex polygon `index` (from 1) into `convexPolygon`.
    void GetConvexPolygon(Int32 index, ConvexPolygon* convexPolygon) const;

    // The model's material number of the polygon (0 for none), as a material index.
    void GetMaterialIndex(AttributeIndex& index) const {
        index = AttributeIndex(AttributeIndex::MaterialIndex, record.materialIndex);
    }

    // The texture coordinate at a point of the polygon, given by its coordinates: the coordinate
    // of the polygon's corner at that point, or of the nearest corner for a point between them.
    void GetTextureCoordinate(const Vertex* vertex, TextureCoordinate* coordinate) const;

private:
    friend class MeshBody;
    Int32 FindCorner(const Vertex& vertex) const;

    std::shared_ptr<BodyData> data;
    KHPolygon record{};
};

} // namespace ModelerAPI
