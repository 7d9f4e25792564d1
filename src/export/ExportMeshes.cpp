#include "export/ExportMeshes.h"

#include "export/CoordinateTransform.h"
#include "export/ModelWalk.h"
#include "writer/ExportWriter.h"

namespace {

constexpr Int32 PointsTitle = 11;
constexpr Int32 UVWCoordinatesTitle = 12;
constexpr Int32 PolygonsTitle = 14;

// Only bodies with both vertices and polygons reach the stream.
bool IsExported(const ModelerAPI::MeshBody& body) {
    return body.GetPolygonCount() >= 1 && body.GetVertexCount() >= 1;
}

// Calls work(polygon, convexPolygon, vertexCount) for every convex polygon of the body that is a
// surface: one or two vertices make none.
template <typename Work> void ForEachExportedPolygon(const ModelerAPI::MeshBody& body, Work&& work) {
    ModelerAPI::Polygon polygon;
    ModelerAPI::ConvexPolygon convexPolygon;
    const Int32 polygonCount = body.GetPolygonCount();
    for (Int32 p = 1; p <= polygonCount; ++p) {
        body.GetPolygon(p, &polygon);
        const Int32 convexCount = polygon.GetConvexPolygonCount();
        for (Int32 c = 1; c <= convexCount; ++c) {
            polygon.GetConvexPolygon(c, &convexPolygon);
            const Int32 vertexCount = convexPolygon.GetVertexCount();
            if (vertexCount > 2)
                work(polygon, convexPolygon, vertexCount);
        }
    }
}

template <typename BodyWork>
void WalkBodies(ExportContext& context, Int32 elementCount, Int32 title, BodyWork&& work) {
    OpenSectionPhase(context, title, elementCount);
    ModelerAPI::MeshBody body;
    WalkModel(
        context, elementCount, CancelPolling::EveryThousandthElement,
        [&](const ModelerAPI::Element& element, Int32) { ForEachBody(element, body, [&] { work(body); }); });
}

} // namespace

void ExportMeshes(ExportContext& context) {
    const Int32 elementCount = context.model->GetElementCount();
    WalkBodies(context, elementCount, PointsTitle,
               [&](const ModelerAPI::MeshBody& body) { WriteBodyPoints(context, body); });
    WalkBodies(context, elementCount, UVWCoordinatesTitle,
               [&](const ModelerAPI::MeshBody& body) { WriteBodyUVs(context, body); });

    // The object number of an element is its position among the kept elements.
    Int32 objectNumber = 0;
    OpenSectionPhase(context, PolygonsTitle, elementCount);
    ModelerAPI::MeshBody body;
    WalkModel(context, elementCount, CancelPolling::EveryThousandthElement,
              [&](const ModelerAPI::Element& element, Int32) {
                  ForEachBody(element, body, [&] { WriteBodyPolygons(context, body, objectNumber); });
                  ++objectNumber;
              });
}

void WriteBodyPoints(ExportContext& context, const ModelerAPI::MeshBody& body) {
    if (!IsExported(body))
        return;
    const CoordinateTransform transform(context);
    ExportWriter& writer = *context.writer;
    ModelerAPI::Vertex vertex;
    const Int32 vertexCount = body.GetVertexCount();
    for (Int32 v = 1; v <= vertexCount; ++v) {
        body.GetVertex(v, &vertex, ModelerAPI::CoordinateSystem::World);
        const StreamPoint point = transform(vertex.x, vertex.y, vertex.z);
        writer.WritePoint(point.x, point.y, point.z);
    }
    context.statistics.Point += vertexCount;
}

void WriteBodyUVs(ExportContext& context, const ModelerAPI::MeshBody& body) {
    if (!IsExported(body))
        return;
    ExportWriter& writer = *context.writer;
    ModelerAPI::Vertex vertex;
    ModelerAPI::TextureCoordinate coordinate;
    ForEachExportedPolygon(body, [&](const ModelerAPI::Polygon& polygon,
                                     const ModelerAPI::ConvexPolygon& convexPolygon, Int32 vertexCount) {
        writer.WriteUVPolygon(vertexCount);
        ++context.statistics.Uvw;
        for (Int32 k = 1; k <= vertexCount; ++k) {
            body.GetVertex(convexPolygon.GetVertexIndex(k), &vertex, ModelerAPI::CoordinateSystem::World);
            // A coordinate that the host cannot give costs only its own pair.
            try {
                polygon.GetTextureCoordinate(&vertex, &coordinate);
            } catch (...) {
                coordinate = ModelerAPI::TextureCoordinate();
            }
            writer.WriteUV(coordinate.u, coordinate.v);
        }
    });
}

void WriteBodyPolygons(ExportContext& context, const ModelerAPI::MeshBody& body, Int32 objectNumber) {
    if (!IsExported(body))
        return;
    ExportWriter& writer = *context.writer;
    const UInt32 vertexBase = context.vertexBase;
    ModelerAPI::AttributeIndex material;
    ForEachExportedPolygon(body, [&](const ModelerAPI::Polygon& polygon,
                                     const ModelerAPI::ConvexPolygon& convexPolygon, Int32 vertexCount) {
        polygon.GetMaterialIndex(material);
        writer.WritePolygon(material.GetIndex() - 1, objectNumber, vertexCount);
        for (Int32 k = 1; k <= vertexCount; ++k)
            writer.WriteVertexIndex(
                static_cast<Int32>(vertexBase + static_cast<UInt32>(convexPolygon.GetVertexIndex(k)) - 1u));
        ++context.statistics.Poly;
    });
    context.vertexBase += static_cast<UInt32>(body.GetVertexCount());
}
