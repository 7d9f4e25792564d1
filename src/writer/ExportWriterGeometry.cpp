// The point triple, the UVWCOORD record and the OBJECTS record.
#include "writer/ExportWriter.h"
#include "writer/GeometryRecords.h"

using namespace GeometryRecords;

// Writes geometry records in two ways: the stream methods build a record in the shared buffer and
// write it at once at the file's current position, while the placed ones fill a section at a given
// offset. The byte counts size such sections.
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
    // Looked up one higher, widened first so that the largest number cannot overflow: 4 looks up
    // 5, and without a record for 5 the position is 4 again.
    record.WriteTo(*file, PutPolygon(record.Begin(PolygonBytes(vertexCount)),
                                     MaterialPosition(static_cast<Int64>(materialNumber) + 1), object,
                                     vertexIndices, vertexCount));
}

UInt64 ExportWriter::StreamPosition() const {
    return file->GetWritePosition();
}

PlacedRecords ExportWriter::PlaceRecords(UInt64 offset, UInt64 sectionBytes) {
    return PlacedRecords(*file, offset, sectionBytes);
}

void ExportWriter::ContinueAt(UInt64 offset) {
    file->SeekForWrite(offset);
}

void ExportWriter::WritePointsAt(UInt64 offset, const PointXYZ* points, Int32 count) {
    PlacedRecords placed(*file, offset, PointsBytes(static_cast<UInt64>(count)));
    PlacedPoints fields(placed, count);
    for (Int32 k = 0; k < count; ++k)
        fields.Put(points[k]);
    // Put advances only the position in fields; Commit hands it to placed, so it must precede
    // Flush.
    fields.Commit();
    placed.Flush();
}

UInt64 ExportWriter::PointsBytes(UInt64 pointCount) {
    return PointBytes * pointCount;
}

// The vertex count is the sum over the polygons: a triangle and a quad take 4 * 2 + 16 * 7 = 120
// bytes.
UInt64 ExportWriter::UVPolygonsBytes(UInt64 polygonCount, UInt64 vertexCount) {
    return UVPolygonHeadBytes * polygonCount + UVPairBytes * vertexCount;
}

UInt64 ExportWriter::PolygonsBytes(UInt64 polygonCount, UInt64 vertexCount) {
    return PolygonHeadBytes * polygonCount + PolygonCornerBytes * vertexCount;
}
