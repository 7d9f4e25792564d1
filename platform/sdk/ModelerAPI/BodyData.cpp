#include "ModelerAPI/BodyData.h"

#include "ACAPI/HostConnection.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

namespace {

std::size_t Bytes(Int32 count, std::size_t itemBytes) {
    return static_cast<std::size_t>(count < 0 ? 0 : count) * itemBytes;
}

} // namespace

std::size_t LoadedBytes(const KHBodyInfo& info) {
    return Bytes(info.vertexCount, sizeof(KHVertex) + sizeof(KHTextureCoordinate)) +
           Bytes(info.polygonCount, sizeof(KHPolygon)) +
           Bytes(info.convexPolygonCount, sizeof(KHConvexPolygon)) +
           Bytes(info.vertexIndexCount, sizeof(Int32));
}

void BodyData::Reset(Int32 elementNumber, Int32 bodyNumber, const KHBodyInfo& bodyInfo) {
    element = elementNumber;
    body = bodyNumber;
    info = bodyInfo;
    verticesLoaded = polygonsLoaded = textureCoordinatesLoaded = false;
    lastVertexRead = 0;
}

void BodyData::LoadVertices() {
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getBodyVertices>(
        element, body, vertices.Prepare(info.vertexCount), info.vertexCount);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read the vertices of a body", err);
    verticesLoaded = true;
}

void BodyData::LoadPolygons() {
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getBodyPolygons>(
        element, body, polygons.Prepare(info.polygonCount), info.polygonCount,
        convexPolygons.Prepare(info.convexPolygonCount), info.convexPolygonCount,
        vertexIndices.Prepare(info.vertexIndexCount), info.vertexIndexCount);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read the polygons of a body", err);
    // The readers index these arrays without further checks. Every entry is tested, without a
    // branch for each, as this runs for every body in three walks.
    bool inside = true;
    for (Int32 p = 0; p < info.polygonCount; ++p) {
        const KHPolygon& polygon = polygons[static_cast<std::size_t>(p)];
        inside &= (polygon.firstConvexPolygon >= 0) & (polygon.convexPolygonCount >= 0) &
                  (Int64{polygon.convexPolygonCount} <=
                   Int64{info.convexPolygonCount} - polygon.firstConvexPolygon);
    }
    if (!inside)
        ThrowHostFailure("a polygon names convex polygons that the body does not have", KH_ERR_GENERAL);
    for (Int32 c = 0; c < info.convexPolygonCount; ++c) {
        const KHConvexPolygon& convex = convexPolygons[static_cast<std::size_t>(c)];
        inside &= (convex.firstVertexIndex >= 0) & (convex.vertexCount >= 0) &
                  (Int64{convex.vertexCount} <= Int64{info.vertexIndexCount} - convex.firstVertexIndex);
    }
    if (!inside)
        ThrowHostFailure("a convex polygon names vertex entries that the body does not have", KH_ERR_GENERAL);
    polygonsLoaded = true;
}

void BodyData::LoadTextureCoordinates() {
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getBodyTextureCoordinates>(
        element, body, textureCoordinates.Prepare(info.vertexCount), info.vertexCount);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read the texture coordinates of a body", err);
    textureCoordinatesLoaded = true;
}

} // namespace ModelerAPI
