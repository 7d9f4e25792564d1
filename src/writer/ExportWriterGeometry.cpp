// The point triple, the UVWCOORD record and the OBJECTS record.
#include <cmath>

#include "writer/ExportWriter.h"

namespace {

// Texture coordinates below this magnitude are noise of the host's arithmetic.
constexpr double UVNoise = 1e-10;

double WithoutNoise(double component) {
    return std::fabs(component) < UVNoise ? 0.0 : component;
}

constexpr std::size_t PointBytes = 24;

std::size_t UVPolygonBytes(Int32 vertexCount) {
    return 4 + 16 * static_cast<std::size_t>(vertexCount);
}

std::size_t PolygonBytes(Int32 vertexCount) {
    return 12 + 4 * static_cast<std::size_t>(vertexCount);
}

// The fields go by value, so that their position stays in a register through the stores.
RecordFields PutPoints(RecordFields fields, const PointXYZ* points, Int32 count) {
    for (Int32 k = 0; k < count; ++k)
        fields.Double(points[k].x).Double(points[k].z).Double(points[k].y);
    return fields;
}

RecordFields PutUVPolygon(RecordFields fields, const PairUV* pairs, Int32 vertexCount) {
    fields.Long(vertexCount);
    for (Int32 k = 0; k < vertexCount; ++k)
        fields.Double(WithoutNoise(pairs[k].u)).Double(WithoutNoise(pairs[k].v));
    return fields;
}

RecordFields PutPolygon(RecordFields fields, Int32 materialPosition, Int32 object, const Int32* vertexIndices,
                        Int32 vertexCount) {
    fields.Long(materialPosition).Long(object).Long(vertexCount);
    for (Int32 k = 0; k < vertexCount; ++k)
        fields.Long(vertexIndices[k]);
    return fields;
}

} // namespace

void ExportWriter::WritePoint(double x, double y, double z) {
    const PointXYZ point{x, y, z};
    WritePoints(&point, 1);
}

void ExportWriter::WritePoints(const PointXYZ* points, Int32 count) {
    record.WriteTo(*file,
                   PutPoints(record.Begin(PointBytes * static_cast<std::size_t>(count)), points, count));
}

void ExportWriter::WriteUVPolygon(const PairUV* pairs, Int32 vertexCount) {
    record.WriteTo(*file, PutUVPolygon(record.Begin(UVPolygonBytes(vertexCount)), pairs, vertexCount));
}

void ExportWriter::WritePolygon(Int32 materialNumber, Int32 object, const Int32* vertexIndices,
                                Int32 vertexCount) {
    record.WriteTo(*file, PutPolygon(record.Begin(PolygonBytes(vertexCount)),
                                     MaterialPosition(static_cast<Int64>(materialNumber) + 1), object,
                                     vertexIndices, vertexCount));
}

UInt64 ExportWriter::StreamPosition() const {
    return file->GetWritePosition();
}

PlacedRecords ExportWriter::PlaceRecords(UInt64 offset) {
    return PlacedRecords(*file, offset);
}

void ExportWriter::ContinueAt(UInt64 offset) {
    file->SeekForWrite(offset);
}

void ExportWriter::WritePointsAt(UInt64 offset, const PointXYZ* points, Int32 count) {
    PlacedRecords placed(*file, offset);
    WritePoints(placed, points, count);
    placed.Flush();
}

void ExportWriter::WritePoints(PlacedRecords& to, const PointXYZ* points, Int32 count) {
    to.Commit(PutPoints(to.Begin(PointBytes * static_cast<std::size_t>(count)), points, count));
}

void ExportWriter::WriteUVPolygon(PlacedRecords& to, const PairUV* pairs, Int32 vertexCount) {
    to.Commit(PutUVPolygon(to.Begin(UVPolygonBytes(vertexCount)), pairs, vertexCount));
}

void ExportWriter::WritePlacedPolygon(PlacedRecords& to, Int32 materialPosition, Int32 object,
                                      const Int32* vertexIndices, Int32 vertexCount) {
    to.Commit(PutPolygon(to.Begin(PolygonBytes(vertexCount)), materialPosition, object, vertexIndices,
                         vertexCount));
}

UInt64 ExportWriter::PointsBytes(UInt64 pointCount) {
    return PointBytes * pointCount;
}

UInt64 ExportWriter::UVPolygonsBytes(UInt64 polygonCount, UInt64 vertexCount) {
    return 4 * polygonCount + 16 * vertexCount;
}

UInt64 ExportWriter::PolygonsBytes(UInt64 polygonCount, UInt64 vertexCount) {
    return 12 * polygonCount + 4 * vertexCount;
}
