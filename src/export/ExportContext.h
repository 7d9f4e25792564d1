// The state of one export run: the host's save parameters, the model, the owned settings, string
// tables and writer, the texture names, the record counters, the vertex base and the origin offset.
#pragma once

#include "ACAPI/HostSaveParams.h"
#include "GS/Array.h"
#include "GS/UniString.h"
#include "IO/Name.h"
#include "writer/ExportStatistics.h"

class C4DExecutablePath;
class ExportSettings;
class ExportWriter;
class ResourceStrings;

namespace ModelerAPI {
class Model;
}

struct OriginOffset {
    double x = 0.0;
    double y = 0.0;
};

class ExportContext {
public:
    // Builds the run with its output file open. A null model or save-parameter record throws
    // GS::NullPointerException; a writer that cannot be made GS::OutOfMemoryException.
    ExportContext(ModelerAPI::Model* model, const HostSaveParams* saveParams, UInt8 directMode,
                  const IO::Name& projectName);
    ExportContext(const ExportContext&) = delete;
    ExportContext& operator=(const ExportContext&) = delete;
    // Releases the run's objects. A stream that ExportModel did not finish is dropped with the writer,
    // however the context goes, and the target keeps what it had.
    ~ExportContext();

    HostSaveParams saveParams;
    ModelerAPI::Model* model = nullptr;
    ResourceStrings* strings = nullptr;
    // The send run deletes it early to close the file, and sets it to null.
    ExportWriter* writer = nullptr;
    ExportSettings* settings = nullptr;
    // Where Cinema 4D is, for the send run; empty until it obtains it.
    C4DExecutablePath* c4dPath = nullptr;
    // The output file name of model texture i at index i - 1.
    GS::Array<GS::UniString> textureNames;
    ExportStatistics statistics;
    // Vertices of the bodies whose polygons OBJECTS has written: a body's first POINTS position.
    UInt32 vertexBase = 0;
    // Where the BOX corners stand in the file: the mesh walk writes them when it has grown them.
    UInt64 boxOffset = 0;
    OriginOffset originOffset;

private:
    void Release() noexcept;
};
