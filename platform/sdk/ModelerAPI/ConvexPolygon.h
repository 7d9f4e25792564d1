// A convex part of a polygon: the body vertex numbers of its corners, in order.
#pragma once

#include <memory>

#include "GS/Types.h"
#include "ModelerAPI/BodyData.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

class ConvexPolygon {
public:
    Int32 GetVertexCount() const { return count; }

    // The body vertex number (from 1) of corner `index` (from 1).
    Int32 GetVertexIndex(Int32 index) const {
        // The body's arrays were checked when they came: the count is never negative.
        const UInt32 at = static_cast<UInt32>(index) - 1u;
        if (at >= static_cast<UInt32>(count))
            ThrowHostFailure("no such corner of a convex polygon", KH_ERR_BADINDEX);
        return corners[at];
    }

private:
    friend class Polygon;
    std::shared_ptr<BodyData> data; // holds the arrays that `corners` points into
    const Int32* corners = nullptr;
    Int32 count = 0;
};

} // namespace ModelerAPI
