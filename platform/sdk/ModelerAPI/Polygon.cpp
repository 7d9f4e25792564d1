#include "ModelerAPI/Polygon.h"

#include <limits>

namespace ModelerAPI {

namespace {

// Exact equality holds for a point copied unchanged by MeshBody::GetVertex; a recalculated point
// may differ by rounding and then gets the nearest corner.
bool SamePoint(const KHVertex& corner, const Vertex& point) {
    return corner.x == point.x && corner.y == point.y && corner.z == point.z;
}

// Squares order distances as the distances themselves do, so no root is taken.
double SquaredDistance(const KHVertex& corner, const Vertex& point) {
    const double dx = corner.x - point.x, dy = corner.y - point.y, dz = corner.z - point.z;
    return dx * dx + dy * dy + dz * dz;
}

} // namespace

TextureCoordinate Polygon::FindTextureCoordinate(BodyData& arrays, KHPolygonRecord polygon, double x,
                                                 double y, double z) {
    const Vertex point{x, y, z};
    if (arrays.textureCoordinates == nullptr)
        arrays.LoadTextureCoordinates();
    if (arrays.vertices == nullptr)
        arrays.LoadVertices();
    Int32 corner = arrays.lastVertexRead;
    if (corner < 1 || corner > arrays.info.vertexCount ||
        !SamePoint(arrays.vertices[static_cast<std::size_t>(corner - 1)], point))
        corner = FindCorner(arrays, polygon, point);
    if (corner == 0)
        return TextureCoordinate();
    const auto at = static_cast<std::size_t>(corner - 1);
    if (arrays.textureCoordinateStatus != nullptr && arrays.textureCoordinateStatus[at] != KH_NOERROR)
        ThrowHostFailure("cannot give a texture coordinate", arrays.textureCoordinateStatus[at]);
    return TextureCoordinate{arrays.textureCoordinates[at].u, arrays.textureCoordinates[at].v};
}

// The polygon's corner at the point, else the nearest one; 0 for a polygon without corners.
Int32 Polygon::FindCorner(const BodyData& arrays, KHPolygonRecord polygon, Vertex point) {
    Int32 nearest = 0;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (Int32 c = 0; c < polygon.convexPolygonCount; ++c) {
        const KHConvexPolygonRecord& convex =
            arrays.convexPolygons[static_cast<std::size_t>(polygon.firstConvexPolygon + c)];
        for (Int32 k = 0; k < convex.vertexCount; ++k) {
            const Int32 number = arrays.vertexIndices[static_cast<std::size_t>(convex.firstVertexIndex + k)];
            if (number < 1 || number > arrays.info.vertexCount)
                continue;
            const KHVertex& corner = arrays.vertices[static_cast<std::size_t>(number - 1)];
            if (SamePoint(corner, point))
                return number;
            const double distance = SquaredDistance(corner, point);
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = number;
            }
        }
    }
    return nearest;
}

} // namespace ModelerAPI
