// The geometry of one mesh body, each array asked of the host the first time a reader needs it:
// lent by the host where it can, else fetched in bulk, one call per array. Bodies, polygons and
// convex polygons share it, so that the per-vertex paths are array reads.
#pragma once

#include <cstddef>

#include "GS/Types.h"
#include "ModelFunctions.h"
#include "ModelerAPI/CheckedPolygons.h"
#include "ModelerAPI/FetchBuffer.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

struct BodyData {
    Int32 element = 0; // numbers of the body in the host's model, from 1
    Int32 body = 0;
    KHBodyInfo info{};

    // The arrays that the readers index, of the sizes in `info`: the host's own or the buffers
    // below. Null until loaded. A status array is null when no item of its array failed.
    const KHVertex* vertices = nullptr;
    const KHPolygonRecord* polygons = nullptr;
    const KHErr* polygonStatus = nullptr;
    const KHConvexPolygonRecord* convexPolygons = nullptr;
    const KHErr* convexPolygonStatus = nullptr;
    const Int32* vertexIndices = nullptr;
    const KHTexturePair* textureCoordinates = nullptr;
    const KHErr* textureCoordinateStatus = nullptr;
    // The vertices that can be read without a further test: the vertex count once they are loaded,
    // else 0. The texture coordinates, once loaded, when none of them failed; else null.
    UInt32 readableVertices = 0;
    const KHTexturePair* goodTextureCoordinates = nullptr;

    // The vertex that was read last: texture coordinates are asked for at the point just read.
    Int32 lastVertexRead = 0;

    // What the check of the polygon arrays counted on its way, when the polygons name every convex
    // polygon once and in order: the convex polygons of fewer than `Few` vertices, and the vertices
    // of all and of those.
    struct ConvexPolygonCounts {
        static constexpr Int32 Few = 3;
        bool known = false;
        UInt64 vertices = 0;
        UInt64 few = 0;
        UInt64 fewVertices = 0;
    };
    ConvexPolygonCounts convexCounts;

    // Throw the failure that the host reported for polygon or convex polygon `at` (0-based), if any.
    void ThrowIfPolygonFailed(std::size_t at) const {
        if (polygonStatus != nullptr && polygonStatus[at] != KH_NOERROR)
            ThrowHostFailure("cannot read a polygon", polygonStatus[at]);
    }
    void ThrowIfConvexPolygonFailed(std::size_t at) const {
        if (convexPolygonStatus != nullptr && convexPolygonStatus[at] != KH_NOERROR)
            ThrowHostFailure("cannot read a convex polygon", convexPolygonStatus[at]);
    }

    void Reset(Int32 element, Int32 body, const KHBodyInfo& info);
    // Each throws the host's failure, or one for arrays whose records point outside them.
    void LoadVertices();
    // Throws for a vertex number out of range, else loads the vertices.
    void PrepareVertex(Int32 index);
    // Lent arrays that `checked` lists next are not checked again; those checked are added to it.
    void LoadPolygons(CheckedPolygons& checked);
    void LoadTextureCoordinates();

private:
    bool LendPolygons(KHBodyPolygonViews& views);
    void FetchPolygons();
    void FetchTextureCoordinates();
    void CheckPolygons();
    [[noreturn]] void FailPolygons(const char* reason);

    // Storage for arrays that the host copies rather than lends.
    FetchBuffer<KHVertex> fetchedVertices;
    FetchBuffer<KHPolygon> fetchedPolygons;
    FetchBuffer<KHPolygonRecord> polygonRecords;
    FetchBuffer<KHErr> polygonStatuses;
    FetchBuffer<KHConvexPolygon> fetchedConvexPolygons;
    FetchBuffer<KHConvexPolygonRecord> convexPolygonRecords;
    FetchBuffer<KHErr> convexPolygonStatuses;
    FetchBuffer<Int32> fetchedVertexIndices;
    FetchBuffer<KHTextureCoordinate> fetchedTextureCoordinates;
    FetchBuffer<KHTexturePair> texturePairs;
    FetchBuffer<KHErr> textureCoordinateStatuses;
    // (0, 0) for the bodies without texture coordinates: never written but to be zeroed.
    FetchBuffer<KHTexturePair> zeroPairs;
    Int32 zeroedPairs = 0;
};

} // namespace ModelerAPI
