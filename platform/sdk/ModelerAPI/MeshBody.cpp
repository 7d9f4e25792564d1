#include "ModelerAPI/MeshBody.h"

namespace ModelerAPI {

MeshBody::MeshBody() : data(std::make_shared<BodyData>()) {
    sets[0] = data;
}

void MeshBody::Fill(Int32 element, Int32 body, const KHBodyInfo& info) {
    std::shared_ptr<BodyData>& arrays = FreeArrays();
    arrays->Reset(element, body, info);
    data = arrays;
}

std::shared_ptr<BodyData>& MeshBody::FreeArrays() {
    // Free: held by nobody but this body, which is being refilled.
    for (std::shared_ptr<BodyData>& arrays : sets)
        if (arrays && arrays.use_count() == (arrays == data ? 2 : 1))
            return arrays;
    // The slot that is not current is replaced, whether empty or held elsewhere; outside holders
    // keep its old arrays alive through their own pointers.
    std::shared_ptr<BodyData>& replaced = sets[0] == data ? sets[1] : sets[0];
    replaced = std::make_shared<BodyData>();
    return replaced;
}

MeshBody::ConvexPolygonTally MeshBody::TallyConvexPolygons(Int32 minimumVertexCount) const {
    BodyData& arrays = *data;
    ConvexPolygonTally tally;
    if (arrays.info.polygonCount < 1)
        return tally;
    if (arrays.polygons == nullptr)
        arrays.LoadPolygons(checked);
    const BodyData::ConvexPolygonCounts& counts = arrays.convexCounts;
    if (counts.known && minimumVertexCount == BodyData::ConvexPolygonCounts::Few &&
        arrays.polygonStatus == nullptr && arrays.convexPolygonStatus == nullptr)
        // Every convex polygon once and none failed: all of them but the few.
        return {static_cast<UInt64>(arrays.info.convexPolygonCount) - counts.few,
                counts.vertices - counts.fewVertices};
    for (std::size_t p = 0; p < static_cast<std::size_t>(arrays.info.polygonCount); ++p) {
        arrays.ThrowIfPolygonFailed(p);
        const auto first = static_cast<std::size_t>(arrays.polygons[p].firstConvexPolygon);
        const std::size_t end = first + static_cast<std::size_t>(arrays.polygons[p].convexPolygonCount);
        for (std::size_t c = first; c < end; ++c) {
            arrays.ThrowIfConvexPolygonFailed(c);
            const Int32 vertexCount = arrays.convexPolygons[c].vertexCount;
            if (vertexCount >= minimumVertexCount) {
                ++tally.count;
                tally.vertices += static_cast<UInt64>(vertexCount);
            }
        }
    }
    return tally;
}

} // namespace ModelerAPI
