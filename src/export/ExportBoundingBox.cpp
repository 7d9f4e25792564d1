#include "export/ExportBoundingBox.h"

#include "DB/DB.h"
#include "GS/Exceptions.h"
#include "export/CoordinateTransform.h"
#include "export/ModelWalk.h"
#include "host/ErrorCodes.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

namespace {

struct Corners {
    StreamPoint points[2];
};

Corners StreamCorners(const ExportContext& context, const BoundingBox& box) {
    const CoordinateTransform transform(context);
    const ModelerAPI::Vertex minimum = box.Minimum(), maximum = box.Maximum();
    return {{transform(minimum.x, minimum.y, minimum.z), transform(maximum.x, maximum.y, maximum.z)}};
}

} // namespace

void ExtendBoxByBody(BoundingBox& box, const ModelerAPI::MeshBody& body) {
    ModelerAPI::Polygon polygon;
    ModelerAPI::ConvexPolygon convexPolygon;
    const Int32 polygonCount = body.GetPolygonCount();
    for (Int32 p = 1; p <= polygonCount; ++p) {
        // Caught per polygon, so that one failure costs only the rest of that polygon: corners
        // already added stay in the box, and the next polygon is tried.
        try {
            body.GetPolygon(p, &polygon);
            const Int32 convexCount = polygon.GetConvexPolygonCount();
            for (Int32 c = 1; c <= convexCount; ++c) {
                polygon.GetConvexPolygon(c, &convexPolygon);
                ExtendBoxByCorners(box, body, convexPolygon);
            }
        } catch (const GS::GSException& exception) {
            exception.Print(dbChannel);
        }
    }
}

void ComputeBoundingBox(const ExportContext& context, ModelerAPI::Vertex* minimum,
                        ModelerAPI::Vertex* maximum) {
    if (minimum == nullptr || maximum == nullptr)
        throw GS::NullPointerException(nullptr, nullptr, 0, ErrorCodes::NullPointer);
    BoundingBox box;
    const Int32 elementCount = context.model->GetElementCount();
    OpenSectionPhase(context, Resources::BoundingBoxTitle, elementCount);
    ModelerAPI::MeshBody body;
    WalkModel(context, elementCount, CancelPolling::EveryThousandthElement,
              [&](const ModelerAPI::Element& element, Int32) {
                  ForEachBody(element, body, [&] { ExtendBoxByBody(box, body); });
              });
    *minimum = box.Minimum();
    *maximum = box.Maximum();
}

void ExportBoundingBox(ExportContext& context) {
    const Int32 elementCount = context.model->GetElementCount();
    OpenSectionPhase(context, Resources::BoundingBoxTitle, elementCount);
    // The work is empty because no geometry is read here; the walk itself still runs over the
    // elements with its cancel polling.
    WalkModel(context, elementCount, CancelPolling::EveryThousandthElement,
              [](const ModelerAPI::Element&, Int32) {});
    // Taken before the write, so that it marks the start of the two points.
    context.boxOffset = context.writer->StreamPosition();
    context.writer->WritePoints(StreamCorners(context, BoundingBox()).points, 2);
}

void PatchBoundingBox(const ExportContext& context, const BoundingBox& box) {
    // Exactly two points again, as many as were reserved; more would run over what follows them in
    // the stream.
    context.writer->WritePointsAt(context.boxOffset, StreamCorners(context, box).points, 2);
}
