#include "export/ExportMeshes.h"

#include <algorithm>
#include <climits>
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
#include "writer/GeometryRecords.h"

namespace {

// POINTS puts a body's points into its section this many at a time.
constexpr Int32 PointBlock = 1024;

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
        : context(context), writer(*context.writer), sections(sections), transform(context) {}

    // The records of the body, whose polygons name the element of position `objectNumber`.
    void WriteBody(const ModelerAPI::MeshBody& body, Int32 objectNumber) {
        if (!IsExported(body)) {
            ExtendBoxByBody(box, body);
            return;
        }
        WritePoints(body);
        // Locals, which no store into the records can alias: the body's one polygon object and one
        // convex polygon object among them.
        BodyRecords records{body, context.vertexBase, objectNumber, box};
        const Int32 polygonCount = body.GetPolygonCount();
        for (Int32 p = 1; p <= polygonCount; ++p)
            WritePolygon(records, p);
        box = records.box;
        context.statistics.Uvw += records.written;
        context.statistics.Poly += records.written;
        context.vertexBase += static_cast<UInt32>(body.GetVertexCount());
    }

    const BoundingBox& Box() const { return box; }

private:
    // What the records of one body share.
    struct BodyRecords {
        const ModelerAPI::MeshBody& body;
        const UInt32 vertexBase;
        const Int32 objectNumber;
        BoundingBox box;
        Int32 written = 0; // convex polygons
        ModelerAPI::Polygon polygon{};
        ModelerAPI::ConvexPolygon convexPolygon{};
    };

    void WritePoints(const ModelerAPI::MeshBody& body) {
        const Int32 vertexCount = body.GetVertexCount();
        ModelerAPI::Vertex vertex;
        // A local copy stays in registers through the stores into the section.
        const CoordinateTransform toStream = transform;
        for (Int32 first = 1; first <= vertexCount; first += PointBlock) {
            const Int32 count = std::min(PointBlock, vertexCount - first + 1);
            GeometryRecords::PlacedPoints points(sections.points, count);
            for (Int32 k = 0; k < count; ++k) {
                body.GetVertex(first + k, &vertex, ModelerAPI::CoordinateSystem::World);
                points.Put(toStream(vertex.x, vertex.y, vertex.z));
            }
            points.Commit();
        }
        context.statistics.Point += vertexCount;
    }

    // The records of the convex polygons of polygon p that are surfaces; those of one or two
    // vertices only grow the box. A corner that the host cannot give to the box costs the box the
    // polygon's remaining corners, as in a walk of the box's own.
    void WritePolygon(BodyRecords& records, Int32 p) {
        records.body.GetPolygon(p, &records.polygon);
        ModelerAPI::AttributeIndex material;
        records.polygon.GetMaterialIndex(material);
        const Int32 materialPosition = MaterialPosition(material.GetIndex());
        bool boxed = true;
        const Int32 convexCount = records.polygon.GetConvexPolygonCount();
        for (Int32 c = 1; c <= convexCount; ++c) {
            records.polygon.GetConvexPolygon(c, &records.convexPolygon);
            const Int32 vertexCount = records.convexPolygon.GetVertexCount();
            if (vertexCount >= SurfaceMinimumVertices) {
                WriteConvexPolygon(records, vertexCount, boxed, materialPosition);
            } else if (boxed) {
                // Grown apart, so that the body's box stays out of memory that a call can see.
                BoundingBox grown = records.box;
                try {
                    ExtendBoxByCorners(grown, records.body, records.convexPolygon);
                } catch (const GS::GSException& exception) {
                    exception.Print(dbChannel);
                    boxed = false;
                }
                records.box = grown;
            }
        }
    }

    // Both records of the convex polygon, corner by corner.
    void WriteConvexPolygon(BodyRecords& records, Int32 vertexCount, bool boxed, Int32 materialPosition) {
        GeometryRecords::PlacedPolygon placed(sections.uvs, sections.polygons, materialPosition,
                                              records.objectNumber, vertexCount);
        ModelerAPI::Vertex corner;
        ModelerAPI::TextureCoordinate coordinate;
        for (Int32 k = 1; k <= vertexCount; ++k) {
            const Int32 number = records.convexPolygon.GetVertexIndex(k);
            records.body.GetVertex(number, &corner, ModelerAPI::CoordinateSystem::World);
            if (boxed)
                records.box.Extend(corner);
            // A coordinate that the host cannot give costs only its own pair.
            try {
                records.polygon.GetTextureCoordinate(&corner, &coordinate);
            } catch (...) {
                coordinate = ModelerAPI::TextureCoordinate();
            }
            placed.PutCorner({coordinate.u, coordinate.v},
                             static_cast<Int32>(records.vertexBase + static_cast<UInt32>(number) - 1u));
        }
        placed.Commit();
        ++records.written;
    }

    // The SHADERS_RGB position of a host material index, looked up once per index: the material
    // table stays as it is through the walk.
    Int32 MaterialPosition(Int32 materialIndex) {
        const auto slot = static_cast<UInt32>(materialIndex);
        if (slot < materialPositions.size() && materialPositions[slot] != UnknownPosition)
            return materialPositions[slot];
        const Int32 position = writer.MaterialPosition(materialIndex);
        if (slot < RememberedMaterials) {
            if (slot >= materialPositions.size())
                materialPositions.resize(slot + 1, UnknownPosition);
            materialPositions[slot] = position;
        }
        return position;
    }

    static constexpr UInt32 RememberedMaterials = 1u << 16;
    static constexpr Int32 UnknownPosition = INT32_MIN;

    ExportContext& context;
    ExportWriter& writer;
    MeshSections& sections;
    const CoordinateTransform transform;
    BoundingBox box;
    std::vector<Int32> materialPositions; // by host material index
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
    MeshSections sections{writer.PlaceRecords(pointsAt, uvsAt - pointsAt),
                          writer.PlaceRecords(uvsAt, polygonsAt - uvsAt),
                          writer.PlaceRecords(polygonsAt, end - polygonsAt)};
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
