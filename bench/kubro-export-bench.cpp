// kubro-export-bench: exports a model through the host library in-process and sets the time
// against the raw write of the same bytes from memory, in the same run.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sys/resource.h>

#include <CLI/CLI.hpp>

#include "ExportRun.h"
#include "GS/Exceptions.h"
#include "HostLibrary.h"
#include "StandardStreams.h"
#include "SyntheticModel.h"
#include "TestGeneration.h"
#include "scene/SampleBuilding.h"
#include "scene/SceneError.h"
#include "scene/SceneSources.h"

namespace {

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double MiB(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

// The export's own account of what went wrong (the file and the system's reason), line by line.
void PrintDebugOutput(const std::string& output) {
    std::size_t from = 0;
    while (from < output.size()) {
        const std::size_t end = std::min(output.find('\n', from), output.size());
        if (end > from)
            std::cerr << "kubro-export-bench: host debug output: " << output.substr(from, end - from) << "\n";
        from = end + 1;
    }
}

// The whole run, to its exit status.
int Run(int argc, char** argv) {
    CLI::App app{
        "Exports a model with the add-on's code and compares the time with a raw write of the same bytes."};
    long triangles = 0;
    kubrobench::SyntheticModelSize size;
    std::string sceneFile;
    bool sample = false;
    std::string output;
    kubrobench::RunSettings settings;
    int generation = 29;
    int repeat = 1;
    app.add_option("--triangles", triangles, "a synthetic model of this many triangles in all");
    app.add_option("--elements", size.elements, "elements of the synthetic model")
        ->check(CLI::PositiveNumber);
    app.add_option("--bodies", size.bodiesPerElement, "bodies per element of the synthetic model")
        ->check(CLI::PositiveNumber);
    app.add_flag("--shared", size.sharedVertices, "triangles share their vertices in grids");
    app.add_option("--scene", sceneFile, "a JSON scene file or any model file that assimp reads");
    app.add_flag("--sample", sample, "the built-in sample building");
    app.add_option("--output", output, "the export file")->required();
    app.add_option("--materials-type", settings.materialsType, "1 colours only, 2 internal, 3 Cinema 4D")
        ->check(CLI::Range(1, 3));
    app.add_flag("--textures", settings.exportTextures, "export textures");
    app.add_flag("--lights", settings.exportLights, "export lights and their photometric files");
    app.add_flag("--cameras", settings.exportCameras, "export camera sets and floor plan cameras");
    app.add_flag("--current-camera", settings.exportCurrentCamera, "export the current perspective view");
    app.add_option("--scale", settings.exportScale, "the export scale");
    app.add_flag("--offset", settings.useOffsetCoords, "shift by the host's location offset");
    app.add_option("--generation", generation, "host API generation")->check(CLI::Range(21, 29));
    app.add_option("--repeat", repeat, "runs of the export and of the raw write; the best of each counts")
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 64;
    }
    if ((triangles > 0) + !sceneFile.empty() + sample != 1) {
        std::cerr << "kubro-export-bench: give exactly one of --triangles, --scene and --sample\n";
        return 64;
    }
    testsupport::SetGeneration(generation);
    // Past a file size limit a write fails, and the run cleans up, instead of the signal ending it.
    std::signal(SIGXFSZ, SIG_IGN);

    std::optional<kubrobench::OutputTarget> target;
    try {
        target.emplace(output);
    } catch (const std::exception& error) {
        std::cerr << "kubro-export-bench: " << error.what() << "\n";
        return 1;
    }
    simhost::HostOptions hostOptions;
    hostOptions.generation = generation;
    simhost::HostLibrary host(hostOptions);
    try {
        if (triangles > 0) {
            const long bodies = static_cast<long>(size.elements) * size.bodiesPerElement;
            size.trianglesPerBody = static_cast<int32_t>((triangles + bodies - 1) / bodies);
            host.GetScene() = kubrobench::SyntheticScene(size);
        } else if (sample) {
            host.GetScene() = simhost::SampleBuilding();
        } else {
            host.GetScene() = simhost::LoadSceneFile(sceneFile);
        }
    } catch (const simhost::SceneError& error) {
        std::cerr << "kubro-export-bench: " << error.what() << "\n";
        return 1;
    }
    const std::size_t modelBytes = kubrobench::GeometryBytes(host.GetScene().model);
    const long residentBefore = PeakResidentKiB();

    // Each export and each raw write makes a new file in the same work folder, with the other run's
    // file still there: the two write into the same state of the page cache, with no truncation or
    // flush of an old file in the time of either. The runs alternate, and the best of each counts.
    // The last export is renamed onto the target; a failed run leaves the target as it was.
    kubrobench::ExportResult exported;
    double raw = 0.0;
    try {
        for (int run = 0; run < repeat; ++run) {
            kubrobench::OutputTarget::Clear(target->Export());
            const kubrobench::ExportResult result = kubrobench::ExportScene(host, target->Export(), settings);
            if (run == 0 || result.seconds < exported.seconds)
                exported = result;
            kubrobench::OutputTarget::Clear(target->RawCopy());
            const double seconds = kubrobench::RawWriteSeconds(target->Export(), target->RawCopy());
            raw = run == 0 ? seconds : std::min(raw, seconds);
        }
        target->Keep();
    } catch (const std::exception& error) {
        PrintDebugOutput(host.Environment().debugOutput);
        std::cerr << "kubro-export-bench: the export to " << output << " failed: " << error.what() << "\n";
        return 1;
    } catch (const GS::GSException& error) {
        PrintDebugOutput(host.Environment().debugOutput);
        std::cerr << "kubro-export-bench: the export to " << output << " failed with error "
                  << error.GetErrorCode() << "\n";
        return 1;
    } catch (...) {
        PrintDebugOutput(host.Environment().debugOutput);
        std::cerr << "kubro-export-bench: the export to " << output << " failed\n";
        return 1;
    }
    target.reset();
    const long residentAfterExport = PeakResidentKiB();

    std::printf("model:        %zu elements, %.1f MiB of geometry in the host\n",
                host.GetScene().model.elements.size(), MiB(static_cast<double>(modelBytes)));
    std::printf("stream:       %.1f MiB, %ld polygons\n", MiB(static_cast<double>(exported.bytes)),
                exported.polygons);
    std::printf("export:       %.3f s, %.1f MiB/s, %.0f polygons/s\n", exported.seconds,
                MiB(static_cast<double>(exported.bytes)) / exported.seconds,
                static_cast<double>(exported.polygons) / exported.seconds);
    std::printf("raw write:    %.3f s, %.1f MiB/s\n", raw, MiB(static_cast<double>(exported.bytes)) / raw);
    std::printf("ratio:        %.2f x the raw write\n", exported.seconds / raw);
    std::printf(
        "peak memory:  %.1f MiB before the export, %.1f MiB after it (%.1f MiB above the host's geometry)\n",
        residentBefore / 1024.0, residentAfterExport / 1024.0,
        residentAfterExport / 1024.0 - MiB(static_cast<double>(modelBytes)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return os::CheckedStandardOutput("kubro-export-bench", Run(argc, argv));
}
