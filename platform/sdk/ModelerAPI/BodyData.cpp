#include "ModelerAPI/BodyData.h"

#include "ACAPI/HostConnection.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

namespace {

// Whether `count` entries from `first` lie in an array of `size` entries: a negative first or count
// turns into a number above any size, and a negative size holds nothing.
bool Within(Int32 first, Int32 count, Int32 size) {
    const auto from = static_cast<UInt32>(first);
    const auto limit = static_cast<UInt32>(size < 0 ? 0 : size);
    return (from <= limit) & (static_cast<UInt32>(count) <= limit - from);
}

} // namespace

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
        inside &= Within(polygon.firstConvexPolygon, polygon.convexPolygonCount, info.convexPolygonCount);
    }
    if (!inside)
        ThrowHostFailure("a polygon names convex polygons that the body does not have", KH_ERR_GENERAL);
    for (Int32 c = 0; c < info.convexPolygonCount; ++c) {
        const KHConvexPolygon& convex = convexPolygons[static_cast<std::size_t>(c)];
        inside &= Within(convex.firstVertexIndex, convex.vertexCount, info.vertexIndexCount);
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
