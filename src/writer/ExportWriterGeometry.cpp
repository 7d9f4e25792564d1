// The point triple, the UVWCOORD record and the OBJECTS record.
#include <cmath>

#include "writer/ExportWriter.h"

namespace {

// Texture coordinates below this magnitude are noise of the host's arithmetic.
constexpr double UVNoise = 1e-10;

double WithoutNoise(double component) {
    return std::fabs(component) < UVNoise ? 0.0 : component;
}

} // namespace

void ExportWriter::WritePoint(double x, double y, double z) {
    file->WriteDouble(x);
    file->WriteDouble(z);
    file->WriteDouble(y);
}

void ExportWriter::WriteUVPolygon(Int32 vertexCount) {
    file->WriteLong(vertexCount);
}

void ExportWriter::WriteUV(double u, double v) {
    file->WriteDouble(WithoutNoise(u));
    file->WriteDouble(WithoutNoise(v));
}

void ExportWriter::WritePolygon(Int32 materialNumber, Int32 object, Int32 vertexCount) {
    file->WriteLong(MaterialPosition(static_cast<Int64>(materialNumber) + 1));
    file->WriteLong(object);
    file->WriteLong(vertexCount);
}

void ExportWriter::WriteVertexIndex(Int32 index) {
    file->WriteLong(index);
}
