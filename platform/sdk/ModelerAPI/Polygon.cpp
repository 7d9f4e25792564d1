/*
 * Finds the texture coordinate for a point through the body's vertices. FindTextureCoordinate
 * loads the arrays it lacks, tries the vertex last read from the body, and otherwise has
 * FindCorner search the polygon's convex parts. Vertex numbers count from 1, with 0 for no corner,
 * so array positions are one less.
 */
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

void Polygon::FindTextureCoordinate(const Vertex& vertex, TextureCoordinate* coordinate) const {
    if (data->textureCoordinates == nullptr)
        data->LoadTextureCoordinates();
    if (data->vertices == nullptr)
        data->LoadVertices();
    // The range test must precede the comparison, because 0 (no vertex read) would index before
    // the array.
    Int32 corner = data->lastVertexRead;
    if (corner < 1 || corner > data->info.vertexCount ||
        !SamePoint(data->vertices[static_cast<std::size_t>(corner - 1)], vertex))
        corner = FindCorner(vertex);
    if (corner == 0) {
        *coordinate = TextureCoordinate();
        return;
    }
    const auto at = static_cast<std::size_t>(corner - 1);
    // Status is kept per vertex, so a failed coordinate throws only for points that resolve to
    // that vertex.
    if (data->textureCoordinateStatus != nullptr && data->textureCoordinateStatus[at] != KH_NOERROR)
        ThrowHostFailure("cannot give a texture coordinate", data->textureCoordinateStatus[at]);
    coordinate->u = data->textureCoordinates[at].u;
    coordinate->v = data->textureCoordinates[at].v;
}

// The polygon's corner at the point, else the nearest one; 0 for a polygon without corners.
Int32 Polygon::FindCorner(const Vertex& vertex) const {
    Int32 nearest = 0;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (Int32 c = 0; c < record.convexPolygonCount; ++c) {
        const KHConvexPolygonRecord& convex =
            data->convexPolygons[static_cast<std::size_t>(record.firstConvexPolygon + c)];
        for (Int32 k = 0; k < convex.vertexCount; ++k) {
            const Int32 number = data->vertexIndices[static_cast<std::size_t>(convex.firstVertexIndex + k)];
            // Numbers outside the vertex array are passed over, so they are neither read nor
            // returned.
            if (number < 1 || number > data->info.vertexCount)
                continue;
            const KHVertex& corner = data->vertices[static_cast<std::size_t>(number - 1)];
            if (SamePoint(corner, vertex))
                return number;
            const double distance = SquaredDistance(corner, vertex);
            // The strict comparison keeps the first corner on a tie: with squared distances 4, 1
            // and 1, the second wins.
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = number;
            }
        }
    }
    return nearest;
}

} // namespace ModelerAPI
