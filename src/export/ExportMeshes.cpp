#include "export/ExportMeshes.h"

#include <memory>
#include <optional>
#include <vector>

#include "DB/DB.h"
#include "GS/Exceptions.h"
#include "export/CoordinateTransform.h"
#include "export/ExportBoundingBox.h"
#include "export/MeshLayout.h"
#include "export/ModelWalk.h"
#include "host/ErrorCodes.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

namespace {

// POINTS hands a body's points to the writer this many at a time.
constexpr Int32 PointBlock = 1024;
// Convex polygons of up to this many vertices are gathered in fixed arrays.
constexpr Int32 SmallPolygon = 8;

// Where each section's records go.
struct MeshSections {
    PlacedRecords points;
    PlacedRecords uvs;
    PlacedRecords polygons;
};

// Writes the records of one body after the other, and grows the bounding box by their corners.
class MeshWriter {
public:
    MeshWriter(ExportContext& context, MeshSections& sections)
        : context(context), writer(*context.writer), sections(sections), transform(context),
          block(std::make_unique_for_overwrite<StreamPoint[]>(PointBlock)) {}

    // The records of the body, whose polygons name the element of position `objectNumber`.
    void WriteBody(const ModelerAPI::MeshBody& body, Int32 objectNumber) {
        if (!IsExported(body)) {
            ExtendBoxByBody(box, body);
            return;
        }
        WritePoints(body);
        const Int32 polygonCount = body.GetPolygonCount();
        for (Int32 p = 1; p <= polygonCount; ++p)
            WritePolygon(body, p, objectNumber);
        context.vertexBase += static_cast<UInt32>(body.GetVertexCount());
    }

    const BoundingBox& Box() const { return box; }

private:
    void WritePoints(const ModelerAPI::MeshBody& body) {
        const Int32 vertexCount = body.GetVertexCount();
        Int32 blocked = 0;
        for (Int32 v = 1; v <= vertexCount; ++v) {
            body.GetVertex(v, &vertex, ModelerAPI::CoordinateSystem::World);
            block[static_cast<std::size_t>(blocked++)] = transform(vertex.x, vertex.y, vertex.z);
            if (blocked == PointBlock || v == vertexCount) {
                writer.WritePoints(sections.points, block.get(), blocked);
                blocked = 0;
            }
        }
        context.statistics.Point += vertexCount;
    }

    // The records of the convex polygons of polygon p that are surfaces; those of one or two
    // vertices only grow the box. A corner that the host cannot give to the box costs the box the
    // polygon's remaining corners, as in a walk of the box's own.
    void WritePolygon(const ModelerAPI::MeshBody& body, Int32 p, Int32 objectNumber) {
        body.GetPolygon(p, &polygon);
        polygon.GetMaterialIndex(material);
        const Int32 materialPosition = MaterialPosition(material.GetIndex());
        bool boxed = true;
        const Int32 convexCount = polygon.GetConvexPolygonCount();
        for (Int32 c = 1; c <= convexCount; ++c) {
            polygon.GetConvexPolygon(c, &convexPolygon);
            const Int32 vertexCount = convexPolygon.GetVertexCount();
            if (vertexCount > 2) {
                if (vertexCount <= SmallPolygon)
                    WriteConvexPolygon(body, vertexCount, boxed, materialPosition, objectNumber, smallPairs,
                                       smallIndices);
                else
                    WriteConvexPolygon(body, vertexCount, boxed, materialPosition, objectNumber,
                                       LargePairs(vertexCount), LargeIndices(vertexCount));
            } else if (boxed) {
                try {
                    ExtendBoxByCorners(box, body, convexPolygon);
                } catch (const GS::GSException& exception) {
                    exception.Print(dbChannel);
                    boxed = false;
                }
            }
        }
    }

    // Gathers the corners' pairs and POINTS positions into `pairs` and `indices`, then writes both
    // records.
    void WriteConvexPolygon(const ModelerAPI::MeshBody& body, Int32 vertexCount, bool boxed,
                            Int32 materialPosition, Int32 objectNumber, PairUV* pairs, Int32* indices) {
        // Locals, which no store into the records can alias.
        const UInt32 vertexBase = context.vertexBase;
        ModelerAPI::Vertex corner;
        ModelerAPI::TextureCoordinate coordinate;
        for (Int32 k = 1; k <= vertexCount; ++k) {
            const Int32 number = convexPolygon.GetVertexIndex(k);
            body.GetVertex(number, &corner, ModelerAPI::CoordinateSystem::World);
            if (boxed)
                box.Extend(corner);
            // A coordinate that the host cannot give costs only its own pair.
            try {
                polygon.GetTextureCoordinate(&corner, &coordinate);
            } catch (...) {
                coordinate = ModelerAPI::TextureCoordinate();
            }
            pairs[k - 1] = {coordinate.u, coordinate.v};
            indices[k - 1] = static_cast<Int32>(vertexBase + static_cast<UInt32>(number) - 1u);
        }
        writer.WriteUVPolygon(sections.uvs, pairs, vertexCount);
        writer.WritePlacedPolygon(sections.polygons, materialPosition, objectNumber, indices, vertexCount);
        ++context.statistics.Uvw;
        ++context.statistics.Poly;
    }

    // The SHADERS_RGB position of a host material index; neighbouring polygons mostly share theirs.
    Int32 MaterialPosition(Int32 materialIndex) {
        if (!lastMaterial || *lastMaterial != materialIndex) {
            lastMaterial = materialIndex;
            lastMaterialPosition = writer.MaterialPosition(materialIndex);
        }
        return lastMaterialPosition;
    }

    PairUV* LargePairs(Int32 vertexCount) {
        largePairs.resize(static_cast<std::size_t>(vertexCount));
        return largePairs.data();
    }
    Int32* LargeIndices(Int32 vertexCount) {
        largeIndices.resize(static_cast<std::size_t>(vertexCount));
        return largeIndices.data();
    }

    ExportContext& context;
    ExportWriter& writer;
    MeshSections& sections;
    const CoordinateTransform transform;
    BoundingBox box;
    // Refilled for every item, as the host's objects are made to be.
    std::unique_ptr<StreamPoint[]> block;
    ModelerAPI::Polygon polygon;
    ModelerAPI::ConvexPolygon convexPolygon;
    ModelerAPI::Vertex vertex;
    ModelerAPI::AttributeIndex material;
    std::optional<Int32> lastMaterial;
    Int32 lastMaterialPosition = 0;
    // The corners of a convex polygon, gathered before its two records are written.
    PairUV smallPairs[SmallPolygon];
    Int32 smallIndices[SmallPolygon];
    std::vector<PairUV> largePairs;
    std::vector<Int32> largeIndices;
};

// A phase whose work the walk has done already: its progress values and cancel polls, in order.
void PassPhase(const ExportContext& context, Int32 title, Int32 elementCount,
               const std::vector<Int32>& keptElements) {
    OpenSectionPhase(context, title, elementCount);
    for (const Int32 number : keptElements)
        PassElement(number, CancelPolling::EveryThousandthElement);
}

} // namespace

void ExportMeshes(ExportContext& context) {
    const Int32 elementCount = context.model->GetElementCount();
    OpenSectionPhase(context, Resources::PointsTitle, elementCount);
    ModelerAPI::MeshBody body;
    const MeshLayout layout = MeasureMeshes(context, elementCount, body);

    ExportWriter& writer = *context.writer;
    const UInt64 pointsAt = writer.StreamPosition();
    const UInt64 uvsAt = pointsAt + ExportWriter::PointsBytes(layout.pointCount);
    const UInt64 polygonsAt = uvsAt + ExportWriter::UVPolygonsBytes(layout.polygonCount, layout.cornerCount);
    const UInt64 end = polygonsAt + ExportWriter::PolygonsBytes(layout.polygonCount, layout.cornerCount);
    MeshSections sections{writer.PlaceRecords(pointsAt), writer.PlaceRecords(uvsAt),
                          writer.PlaceRecords(polygonsAt)};
    MeshWriter meshes(context, sections);

    ModelerAPI::Element element;
    // The object number of an element is its position among the kept elements.
    Int32 objectNumber = 0;
    for (const Int32 number : layout.keptElements) {
        context.model->GetElement(number, &element);
        ForEachBody(element, body, [&] { meshes.WriteBody(body, objectNumber); });
        ++objectNumber;
        PassElement(number, CancelPolling::EveryThousandthElement);
    }
    // A host whose bodies changed since they were measured would leave sections overlapping.
    if (sections.points.Position() != uvsAt || sections.uvs.Position() != polygonsAt ||
        sections.polygons.Position() != end)
        throw GS::GeneralException(nullptr, nullptr, 0, ErrorCodes::GeneralFailure);
    sections.points.Flush();
    sections.uvs.Flush();
    sections.polygons.Flush();
    PatchBoundingBox(context, meshes.Box());
    writer.ContinueAt(end);

    PassPhase(context, Resources::UVWCoordinatesTitle, elementCount, layout.keptElements);
    PassPhase(context, Resources::PolygonsTitle, elementCount, layout.keptElements);
}
