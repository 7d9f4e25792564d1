#include "export/ExportMeshes.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "export/CoordinateTransform.h"
#include "export/ModelWalk.h"
#include "writer/ExportWriter.h"

namespace {

constexpr Int32 PointsTitle = 11;
constexpr Int32 UVWCoordinatesTitle = 12;
constexpr Int32 PolygonsTitle = 14;
// POINTS hands a body's points to the writer this many at a time.
constexpr Int32 PointBlock = 1024;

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
    const auto block = std::make_unique_for_overwrite<StreamPoint[]>(
        static_cast<std::size_t>(std::min(vertexCount, PointBlock)));
    Int32 blocked = 0;
    for (Int32 v = 1; v <= vertexCount; ++v) {
        body.GetVertex(v, &vertex, ModelerAPI::CoordinateSystem::World);
        block[blocked++] = transform(vertex.x, vertex.y, vertex.z);
        if (blocked == PointBlock || v == vertexCount) {
            writer.WritePoints(block.get(), blocked);
            blocked = 0;
        }
    }
    context.statistics.Point += vertexCount;
}

void WriteBodyUVs(ExportContext& context, const ModelerAPI::MeshBody& body) {
    if (!IsExported(body))
        return;
    ExportWriter& writer = *context.writer;
    ModelerAPI::Vertex vertex;
    ModelerAPI::TextureCoordinate coordinate;
    std::vector<PairUV> pairs;
    ForEachExportedPolygon(body, [&](const ModelerAPI::Polygon& polygon,
                                     const ModelerAPI::ConvexPolygon& convexPolygon, Int32 vertexCount) {
        pairs.resize(static_cast<std::size_t>(vertexCount));
        for (Int32 k = 1; k <= vertexCount; ++k) {
            body.GetVertex(convexPolygon.GetVertexIndex(k), &vertex, ModelerAPI::CoordinateSystem::World);
            // A coordinate that the host cannot give costs only its own pair.
            try {
                polygon.GetTextureCoordinate(&vertex, &coordinate);
            } catch (...) {
                coordinate = ModelerAPI::TextureCoordinate();
            }
            pairs[static_cast<std::size_t>(k - 1)] = {coordinate.u, coordinate.v};
        }
        writer.WriteUVPolygon(pairs.data(), vertexCount);
        ++context.statistics.Uvw;
    });
}

void WriteBodyPolygons(ExportContext& context, const ModelerAPI::MeshBody& body, Int32 objectNumber) {
    if (!IsExported(body))
        return;
    ExportWriter& writer = *context.writer;
    const UInt32 vertexBase = context.vertexBase;
    ModelerAPI::AttributeIndex material;
    std::vector<Int32> indices;
    ForEachExportedPolygon(body, [&](const ModelerAPI::Polygon& polygon,
                                     const ModelerAPI::ConvexPolygon& convexPolygon, Int32 vertexCount) {
        polygon.GetMaterialIndex(material);
        indices.resize(static_cast<std::size_t>(vertexCount));
        for (Int32 k = 1; k <= vertexCount; ++k)
            indices[static_cast<std::size_t>(k - 1)] =
                static_cast<Int32>(vertexBase + static_cast<UInt32>(convexPolygon.GetVertexIndex(k)) - 1u);
        writer.WritePolygon(material.GetIndex() - 1, objectNumber, indices.data(), vertexCount);
        ++context.statistics.Poly;
    });
    context.vertexBase += static_cast<UInt32>(body.GetVertexCount());
}
