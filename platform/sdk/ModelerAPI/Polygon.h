// A polygon of a mesh body: its convex parts, its material and its texture coordinates.
#pragma once

#include <emmintrin.h>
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
    void GetTextureCoordinate(const Vertex* vertex, TextureCoordinate* __restrict coordinate) const {
        // Readers ask at the corner that they have just read, which is found without a search
        // when none of the body's coordinates failed. A vertex read (lastVertexRead not 0) has
        // loaded the vertices. The point is taken whole first and compared two axes at once; the
        // search takes it by value, so that neither the caller's vertex nor its coordinate is seen
        // by a call.
        const double x = vertex->x, y = vertex->y, z = vertex->z;
        BodyData& arrays = *data;
        const Int32 corner = arrays.lastVertexRead;
        const KHTexturePair* const good = arrays.goodTextureCoordinates;
        if (corner != 0 && good != nullptr) [[likely]] {
            const auto at = static_cast<std::size_t>(corner - 1);
            const KHVertex& read = arrays.vertices[at];
            const __m128d equalXY = _mm_cmpeq_pd(_mm_set_pd(read.y, read.x), _mm_set_pd(y, x));
            if (_mm_movemask_pd(equalXY) == 3 && read.z == z) [[likely]] {
                const KHTexturePair pair = good[at];
                *coordinate = TextureCoordinate{pair.u, pair.v};
                return;
            }
        }
        *coordinate = FindTextureCoordinate(arrays, record, x, y, z);
    }

private:
    friend class MeshBody;
    static TextureCoordinate FindTextureCoordinate(BodyData& arrays, KHPolygonRecord polygon, double x,
                                                   double y, double z);
    static Int32 FindCorner(const BodyData& arrays, KHPolygonRecord polygon, Vertex point);

    std::shared_ptr<BodyData> data;
    KHPolygonRecord record{};
};

} // namespace ModelerAPI
