// A polygon of a mesh body: its convex parts, its material and its texture coordinates.
#pragma once

#include <memory>

#include "ModelerAPI/AttributeIndex.h"
#include "ModelerAPI/BodyData.h"
#include "ModelerAPI/ConvexPolygon.h"
#include "ModelerAPI/HostFailure.h"
#include "ModelerAPI/TextureCoordinate.h"
#include "ModelerAPI/Vertex.h"

namespace ModelerAPI {

class Polygon {
public:
    Int32 GetConvexPolygonCount() const { return record.convexPolygonCount; }

    // Convex polygon `index` (from 1) into `convexPolygon`.
    void GetConvexPolygon(Int32 index, ConvexPolygon* convexPolygon) const {
        if (index < 1 || index > record.convexPolygonCount)
            ThrowHostFailure("no such convex polygon", KH_ERR_BADINDEX);
        const BodyData& arrays = *data;
        const auto at = static_cast<std::size_t>(record.firstConvexPolygon + index - 1);
        arrays.ThrowIfConvexPolygonFailed(at);
        const KHConvexPolygonRecord& convex = arrays.convexPolygons[at];
        if (convexPolygon->data != data)
            convexPolygon->data = data;
        convexPolygon->corners = arrays.vertexIndices + convex.firstVertexIndex;
        convexPolygon->count = convex.vertexCount;
    }

    // The model's material number of the polygon (0 for none), as a material index.
    void GetMaterialIndex(AttributeIndex& index) const {
        index = AttributeIndex(AttributeIndex::MaterialIndex, record.materialIndex);
    }

    // The texture coordinate at a point of the polygon, given by its coordinates: the coordinate
    // of the polygon's corner at that point, or of the nearest corner for a point between them.
    void GetTextureCoordinate(const Vertex* vertex, TextureCoordinate* coordinate) const {
        // Readers ask at the corner that they have just read, which is found without a search
        // when none of the body's coordinates failed. A vertex read (lastVertexRead not 0) has
        // loaded the vertices.
        const BodyData& arrays = *data;
        const Int32 corner = arrays.lastVertexRead;
        if (corner != 0 && arrays.goodTextureCoordinates != nullptr) {
            const auto at = static_cast<std::size_t>(corner - 1);
            const KHVertex& point = arrays.vertices[at];
            if (point.x == vertex->x && point.y == vertex->y && point.z == vertex->z) {
                coordinate->u = arrays.goodTextureCoordinates[at].u;
                coordinate->v = arrays.goodTextureCoordinates[at].v;
                return;
            }
        }
        FindTextureCoordinate(*vertex, coordinate);
    }

private:
    friend class MeshBody;
    void FindTextureCoordinate(const Vertex& vertex, TextureCoordinate* coordinate) const;
    Int32 FindCorner(const Vertex& vertex) const;

    std::shared_ptr<BodyData> data;
    KHPolygonRecord record{};
};

} // namespace ModelerAPI
