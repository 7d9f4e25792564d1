// The stream's header and its statistics trailer.
#include <cstring>

#include "host/AddOnVersion.h"
#include "host/ExportSettings.h"
#include "host/Generation.h"
#include "writer/ExportStatistics.h"
#include "writer/ExportWriter.h"

namespace {

// Writes the stream's opening fields and its closing counters as bare values without names or
// tags, so the order and width of each write are the format itself. WriteFixedField pads a text
// with NULs to exactly N bytes; the text must not be longer than N. "KBRXBIN", with 7 characters,
// fills its 8 bytes with one NUL at the end.
template <std::size_t N> void WriteFixedField(IO::File& file, const char* text) {
    char field[N] = {};
    std::memcpy(field, text, std::strlen(text));
    file.WriteBin(field, N);
}

} // namespace

void ExportWriter::WriteHeader(const char* exportName, const char* projectName) {
    WriteFixedField<8>(*file, "KBRXBIN");
    WriteFixedField<256>(*file, "Windows");
    file->WriteLong(settings->formatCode);
    WriteString(exportName);
    WriteString(projectName);
    WriteFixedField<8>(*file, AddOnVersionText);
    file->WriteBool(true);
    file->WriteBool(true);
    file->WriteBool(true);
    file->WriteLong(settings->exportUnit);
    file->WriteDouble(settings->exportScale);
    file->WriteBool(settings->directMode != 0);
    file->WriteLong(Generation::Number());
}

void ExportWriter::WriteStatistics(const ExportStatistics& statistics) {
    // This is the stream's order, not the struct's: Tex comes before ShInt, and Class and Story
    // before Layer.
    for (const Int32 count :
         {statistics.Sh, statistics.Tex, statistics.ShInt, statistics.ShC4D, statistics.Class,
          statistics.Story, statistics.Layer, statistics.Object, statistics.Point, statistics.Uvw,
          statistics.Normals, statistics.Poly, statistics.Lights, statistics.CameraSet, statistics.Camera})
        file->WriteLong(count);
}
