// Owns the output file of one export run and writes the export stream into it.
#pragma once

#include "ACAPI/HostSaveParams.h"
#include "GS/Array.h"
#include "GS/Types.h"
#include "IO/File.h"

class ExportSettings;
struct ExportStatistics;

namespace ModelerAPI {
class Model;
}

class ExportWriter {
public:
    // Opens the target file of the save parameters for writing. A null model throws
    // GS::NullPointerException; a file that cannot be made or opened GS::OutOfMemoryException.
    ExportWriter(const HostSaveParams& saveParams, ExportSettings* settings, ModelerAPI::Model* model);
    ExportWriter(const ExportWriter&) = delete;
    ExportWriter& operator=(const ExportWriter&) = delete;
    ~ExportWriter();

    void WriteCString(const char* text);
    void WriteString(const char* text);

    void WriteHeader(const char* exportName, const char* projectName);
    void WriteStatistics(const ExportStatistics& statistics);

    // Pushes every written byte to the file; throws GS::GeneralException when any write failed,
    // so that a truncated stream never passes for a complete one.
    void Finish();

private:
    HostSaveParams saveParams;
    ExportSettings* settings;
    ModelerAPI::Model* model;
    IO::File* file = nullptr;
};
