// One export of the host's scene through the add-on code in-process, and the raw write of the same
// bytes that it is measured against.
#pragma once

#include <cstddef>
#include <filesystem>

#include "HostLibrary.h"

namespace kubrobench {

struct RunSettings {
    int materialsType = 1;
    bool exportTextures = false;
    double exportScale = 100.0;
    bool useOffsetCoords = false;
    bool originalTextures = true;
    int textureQuality = 90;
    bool exportLights = false;
    bool exportCameras = false;
    bool exportCurrentCamera = false;
};

struct ExportResult {
    double seconds = 0.0;
    std::size_t bytes = 0;
    long polygons = 0;
};

// Connects the add-on code to `host` and exports its scene into `output`. Throws what the run throws.
ExportResult ExportScene(kubrohost::HostLibrary& host, const std::filesystem::path& output,
                         const RunSettings& settings);

// Writes the bytes of `source` into a new file `target` in the chunks in which the export's file
// writes them (its buffer size), timing the opening, the writes and the closing. The chunks are read
// before their write is timed, so that no second copy of the stream is held in memory.
double RawWriteSeconds(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace kubrobench
