/*
 * Sums up in one pass what the mesh sections will hold, with the shared walk choosing the elements
 * and IsExported the bodies.
 */
#include "export/MeshLayout.h"

#include "export/ModelWalk.h"

MeshLayout MeasureMeshes(const ExportContext& context, Int32 elementCount, ModelerAPI::MeshBody& body) {
    MeshLayout layout;
    ForEachKeptElement(context, elementCount, [&](const ModelerAPI::Element& element, Int32 number) {
        // Recorded before the bodies are read, so an element without an exported body is listed
        // too.
        layout.keptElements.push_back(number);
        ForEachBody(element, body, [&] {
            if (!IsExported(body))
                return;
            layout.pointCount += static_cast<UInt64>(body.GetVertexCount());
            const ModelerAPI::MeshBody::ConvexPolygonTally surfaces =
                body.TallyConvexPolygons(SurfaceMinimumVertices);
            layout.polygonCount += surfaces.count;
            layout.cornerCount += surfaces.vertices;
        });
    });
    return layout;
}
