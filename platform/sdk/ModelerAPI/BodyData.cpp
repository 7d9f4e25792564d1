#include "ModelerAPI/BodyData.h"

#include "ACAPI/HostConnection.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

void BodyData::Reset(Int32 elementNumber, Int32 bodyNumber, const KHBodyInfo& bodyInfo) {
    element = elementNumber;
    body = bodyNumber;
    info = bodyInfo;
    verticesLoaded = polygonsLoaded = textureCoordinatesLoaded = false;
    lastVertexRead = 0;
}

void BodyData::LoadVertices() {
    vertices.resize(static_cast<std::size_t>(info.vertexCount));
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getBodyVertices>(
        element, body, vertices.data(), info.vertexCount);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read the vertices of a body", err);
    verticesLoaded = true;
}

void BodyData::LoadPolygons() {
    polygons.resize(static_cast<std::size_t>(info.polygonCount));
    convexPolygons.resize(static_cast<std::size_t>(info.convexPolygonCount));
    vertexIndices.resize(static_cast<std::size_t>(info.vertexIndexCount));
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getBodyPolygons>(
        element, body, polygons.data(), info.polygonCount, convexPolygons.data(), info.convexPolygonCount,
        vertexIndices.data(), info.vertexIndexCount);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read the polygons of a body", err);
    // The readers index these arrays without further checks.
    for (const KHPolygon& polygon : polygons)
        if (polygon.firstConvexPolygon < 0 || polygon.convexPolygonCount < 0 ||
            polygon.convexPolygonCount > info.convexPolygonCount - polygon.firstConvexPolygon)
            ThrowHostFailure("a polygon names convex polygons that the body does not have", KH_ERR_GENERAL);
    for (const KHConvexPolygon& convex : convexPolygons)
        if (convex.firstVertexIndex < 0 || convex.vertexCount < 0 ||
            convex.vertexCount > info.vertexIndexCount - convex.firstVertexIndex)
            ThrowHostFailure("a convex polygon names vertex entries that the body does not have",
                             KH_ERR_GENERAL);
    polygonsLoaded = true;
}

void BodyData::LoadTextureCoordinates() {
    textureCoordinates.resize(static_cast<std::size_t>(info.vertexCount));
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getBodyTextureCoordinates>(
        element, body, textureCoordinates.data(), info.vertexCount);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read the texture coordinates of a body", err);
    textureCoordinatesLoaded = true;
}

} // namespace ModelerAPI
