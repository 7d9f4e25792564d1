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
ExportResult ExportScene(simhost::HostLibrary& host, const std::filesystem::path& output,
                         const RunSettings& settings);

// Writes the bytes of `source` into a new file `target` in the chunks in which the export's file
// writes them (its buffer size), timing the opening, the writes and the closing. The chunks are read
// before their write is timed, so that no second copy of the stream is held in memory.
double RawWriteSeconds(const std::filesystem::path& source, const std::filesystem::path& target);

// Where kubro-export-bench writes: its runs go into a folder of its own beside the target, and only
// the finished export is renamed onto the target, so that nothing that the benchmark did not create
// is deleted or left half written.
class OutputTarget {
public:
    // Refuses a target that exists and is not a regular file (a folder, a device, a FIFO), and makes
    // the work folder beside it. Throws std::runtime_error naming the path and the reason.
    explicit OutputTarget(const std::filesystem::path& target);
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;
    // Removes the work folder and whatever is left in it.
    ~OutputTarget();

    // A run's export, under the target's own name so that the stream names the export alike.
    const std::filesystem::path& Export() const { return exportFile; }
    // The raw copy of a run.
    const std::filesystem::path& RawCopy() const { return rawFile; }
    // Removes a file that a run made in the work folder, so that the next run writes a new one.
    static void Clear(const std::filesystem::path& runFile);
    // Renames the run's export onto the target. Throws std::runtime_error naming the path and the reason.
    void Keep() const;

private:
    std::filesystem::path target;
    std::filesystem::path folder;
    std::filesystem::path exportFile;
    std::filesystem::path rawFile;
};

} // namespace kubrobench
