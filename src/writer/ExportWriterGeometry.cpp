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

} // namespace

void ExportWriter::WritePoint(double x, double y, double z) {
    RecordFields fields = record.Begin(PointBytes);
    fields.Double(x).Double(z).Double(y);
    record.WriteTo(*file, fields);
}

void ExportWriter::WritePoints(const PointXYZ* points, Int32 count) {
    RecordFields fields = record.Begin(PointBytes * static_cast<std::size_t>(count));
    for (Int32 k = 0; k < count; ++k)
        fields.Double(points[k].x).Double(points[k].z).Double(points[k].y);
    record.WriteTo(*file, fields);
}

void ExportWriter::WriteUVPolygon(const PairUV* pairs, Int32 vertexCount) {
    RecordFields fields = record.Begin(4 + 16 * static_cast<std::size_t>(vertexCount));
    fields.Long(vertexCount);
    for (Int32 k = 0; k < vertexCount; ++k)
        fields.Double(WithoutNoise(pairs[k].u)).Double(WithoutNoise(pairs[k].v));
    record.WriteTo(*file, fields);
}

void ExportWriter::WritePolygon(Int32 materialNumber, Int32 object, const Int32* vertexIndices,
                                Int32 vertexCount) {
    RecordFields fields = record.Begin(12 + 4 * static_cast<std::size_t>(vertexCount));
    fields.Long(MaterialPosition(static_cast<Int64>(materialNumber) + 1)).Long(object).Long(vertexCount);
    for (Int32 k = 0; k < vertexCount; ++k)
        fields.Long(vertexIndices[k]);
    record.WriteTo(*file, fields);
}
