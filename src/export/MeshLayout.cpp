#include "export/MeshLayout.h"

#include "export/ModelWalk.h"

MeshLayout MeasureMeshes(const ExportContext& context, Int32 elementCount, ModelerAPI::MeshBody& body) {
    MeshLayout layout;
    ModelerAPI::Polygon polygon;
    ModelerAPI::ConvexPolygon convexPolygon;
    ForEachKeptElement(context, elementCount, [&](const ModelerAPI::Element& element, Int32 number) {
        layout.keptElements.push_back(number);
        ForEachBody(element, body, [&] {
            if (!IsExported(body))
                return;
            layout.pointCount += static_cast<UInt64>(body.GetVertexCount());
            const Int32 polygonCount = body.GetPolygonCount();
            for (Int32 p = 1; p <= polygonCount; ++p) {
                body.GetPolygon(p, &polygon);
                const Int32 convexCount = polygon.GetConvexPolygonCount();
                for (Int32 c = 1; c <= convexCount; ++c) {
                    polygon.GetConvexPolygon(c, &convexPolygon);
                    const Int32 vertexCount = convexPolygon.GetVertexCount();
                    if (vertexCount > 2) {
                        ++layout.polygonCount;
                        layout.cornerCount += static_cast<UInt64>(vertexCount);
                    }
                }
            }
        });
    });
    return layout;
}
