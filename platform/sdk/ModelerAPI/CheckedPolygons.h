// The lent polygon arrays that one body object has checked, in the order of their checks. A walk
// that reads the same bodies again in the same order (the mesh sections after the pre-pass that
// sized them) finds each body's arrays next in the list and reads them without checking them again:
// the host changes no lent array while the add-on runs.
#pragma once

#include <cstddef>
#include <vector>

#include "GS/Types.h"
#include "ModelFunctions.h"

namespace ModelerAPI {

class CheckedPolygons {
public:
    // Smaller bodies are checked again: their check costs less than remembering it.
    static constexpr Int32 RememberedPolygonCount = 8;

    struct Arrays {
        Int32 element = 0;
        Int32 body = 0;
        KHBodyPolygonViews views{};
    };

    // True when `arrays` are those checked next after the last ones found.
    bool FindNext(const Arrays& arrays) {
        if (next >= checked.size() || !Same(checked[next], arrays))
            return false;
        ++next;
        return true;
    }
    void Add(const Arrays& arrays) { checked.push_back(arrays); }

private:
    static bool Same(const Arrays& a, const Arrays& b) {
        return a.element == b.element && a.body == b.body && a.views.polygons == b.views.polygons &&
               a.views.polygonCount == b.views.polygonCount &&
               a.views.convexPolygons == b.views.convexPolygons &&
               a.views.convexPolygonCount == b.views.convexPolygonCount &&
               a.views.vertexIndices == b.views.vertexIndices &&
               a.views.vertexIndexCount == b.views.vertexIndexCount;
    }

    std::vector<Arrays> checked;
    std::size_t next = 0;
};

} // namespace ModelerAPI
