// The geometry of one mesh body, fetched from the host in bulk, one call per array, the first
// time a reader needs that array. Bodies, polygons and convex polygons share it, so that the
// per-vertex paths are array reads.
#pragma once

#include "GS/Types.h"
#include "ModelFunctions.h"
#include "ModelerAPI/FetchBuffer.h"

namespace ModelerAPI {

struct BodyData {
    Int32 element = 0; // numbers of the body in the host's model, from 1
    Int32 body = 0;
    KHBodyInfo info{};

    FetchBuffer<KHVertex> vertices;
    FetchBuffer<KHPolygon> polygons;
    FetchBuffer<KHConvexPolygon> convexPolygons;
    FetchBuffer<Int32> vertexIndices;
    FetchBuffer<KHTextureCoordinate> textureCoordinates;
    bool verticesLoaded = false;
    bool polygonsLoaded = false;
    bool textureCoordinatesLoaded = false;

    // The vertex that was read last: texture coordinates are asked for at the point just read.
    Int32 lastVertexRead = 0;

    void Reset(Int32 element, Int32 body, const KHBodyInfo& info);
    void LoadVertices();
    void LoadPolygons();
    void LoadTextureCoordinates();
};

} // namespace ModelerAPI
