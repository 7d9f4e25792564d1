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
        if (index < 1 || index > count)
            ThrowHostFailure("no such corner of a convex polygon", KH_ERR_BADINDEX);
        return data->vertexIndices[static_cast<std::size_t>(first + index - 1)];
    }

private:
    friend class Polygon;
    std::shared_ptr<BodyData> data;
    Int32 first = 0;
    Int32 count = 0;
};

} // namespace ModelerAPI
