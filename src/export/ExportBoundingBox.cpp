#include "export/ExportBoundingBox.h"

#include <algorithm>

#include "DB/DB.h"
#include "GS/Exceptions.h"
#include "export/CoordinateTransform.h"
#include "export/ModelWalk.h"
#include "writer/ExportWriter.h"

namespace {

constexpr Int32 BoundingBoxTitle = 17;
// The corners before any vertex: an empty model keeps them.
constexpr double Unbounded = 1e11;

void Extend(ModelerAPI::Vertex& minimum, ModelerAPI::Vertex& maximum, const ModelerAPI::Vertex& vertex) {
    minimum.x = std::min(minimum.x, vertex.x);
    minimum.y = std::min(minimum.y, vertex.y);
    minimum.z = std::min(minimum.z, vertex.z);
    maximum.x = std::max(maximum.x, vertex.x);
    maximum.y = std::max(maximum.y, vertex.y);
    maximum.z = std::max(maximum.z, vertex.z);
}

} // namespace

void ComputeBoundingBox(const ExportContext& context, ModelerAPI::Vertex* minimum,
                        ModelerAPI::Vertex* maximum) {
    if (minimum == nullptr || maximum == nullptr)
        throw GS::NullPointerException(nullptr, nullptr, 0, -50);
    *minimum = {Unbounded, Unbounded, Unbounded};
    *maximum = {-Unbounded, -Unbounded, -Unbounded};
    // The corners grow in locals, which stay in registers through the vertex loop.
    ModelerAPI::Vertex low = *minimum, high = *maximum;
    const Int32 elementCount = context.model->GetElementCount();
    OpenSectionPhase(context, BoundingBoxTitle, elementCount);

    ModelerAPI::MeshBody body;
    ModelerAPI::Polygon polygon;
    ModelerAPI::ConvexPolygon convexPolygon;
    ModelerAPI::Vertex vertex;
    WalkModel(context, elementCount, CancelPolling::EveryThousandthElement,
              [&](const ModelerAPI::Element& element, Int32) {
                  ForEachBody(element, body, [&] {
                      const Int32 polygonCount = body.GetPolygonCount();
                      for (Int32 p = 1; p <= polygonCount; ++p) {
                          // A polygon that the host cannot read costs only its own remaining vertices.
                          try {
                              body.GetPolygon(p, &polygon);
                              const Int32 convexCount = polygon.GetConvexPolygonCount();
                              for (Int32 c = 1; c <= convexCount; ++c) {
                                  polygon.GetConvexPolygon(c, &convexPolygon);
                                  const Int32 vertexCount = convexPolygon.GetVertexCount();
                                  for (Int32 k = 1; k <= vertexCount; ++k) {
                                      body.GetVertex(convexPolygon.GetVertexIndex(k), &vertex,
                                                     ModelerAPI::CoordinateSystem::World);
                                      Extend(low, high, vertex);
                                  }
                              }
                          } catch (const GS::GSException& exception) {
                              exception.Print(dbChannel);
                          }
                      }
                  });
              });
    *minimum = low;
    *maximum = high;
}

void ExportBoundingBox(ExportContext& context) {
    ModelerAPI::Vertex minimum, maximum;
    ComputeBoundingBox(context, &minimum, &maximum);
    const CoordinateTransform transform(context);
    for (const ModelerAPI::Vertex& corner : {minimum, maximum}) {
        const StreamPoint point = transform(corner.x, corner.y, corner.z);
        context.writer->WritePoint(point.x, point.y, point.z);
    }
}
