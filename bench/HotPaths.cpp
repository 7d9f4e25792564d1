// The hot paths of an export under Google Benchmark: the geometry records, the material position
// lookup and whole mesh sections over a synthetic model.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ACAPI/HostConnection.h"
#include "ExportRun.h"
#include "HostLibrary.h"
#include "ModelerAPI/EXPGetModel.h"
#include "SyntheticModel.h"
#include "host/ExportSettings.h"
#include "writer/ExportWriter.h"

namespace {

// A writer into /dev/null over a connected host of a small model.
class NullWriter {
public:
    NullWriter() : location(std::filesystem::path("/dev/null")) {
        ACAPI::Connect(host.Functions());
        // One element with one body of one triangle is enough, since the materials do not depend
        // on the size. The scene must be set before the model is fetched from it.
        host.GetScene() = kubrobench::SyntheticScene({1, 1, 1, false}); // eight materials
        EXPGetModel(std::make_shared<Modeler::Sight>(0), &model, nullptr);
        params.fileLoc = &location;
        writer = std::make_unique<ExportWriter>(params, &settings, &model);
    }
    ~NullWriter() { ACAPI::Disconnect(); }

    ExportWriter& Writer() { return *writer; }

private:
    // Members are destroyed in reverse order, so the writer goes first, ahead of the settings and
    // the model whose addresses it was given.
    simhost::HostLibrary host;
    ModelerAPI::Model model;
    IO::Location location;
    HostSaveParams params;
    ExportSettings settings{0, IO::Name()};
    std::unique_ptr<ExportWriter> writer;
};

void WritePoints(benchmark::State& state) {
    NullWriter null;
    double x = 0.0;
    // x grows with each call, so no record repeats the one before it.
    for (auto _ : state)
        null.Writer().WritePoint(x += 1.0, 2.0, 3.0);
    state.SetBytesProcessed(state.iterations() * 24);
}
BENCHMARK(WritePoints);

void WriteTriangles(benchmark::State& state) {
    NullWriter null;
    // Registers the materials before the timed loop, so their records stay out of the measurement.
    for (Int32 m = 1; m <= 8; ++m)
        null.Writer().WriteMaterial(m, ("Synthetic " + std::to_string(m)).c_str(), 0, 0);
    Int32 material = 0;
    const Int32 indices[] = {0, 1, 2};
    // The mask steps the first argument through 1, 2 and so on to 7, then 0, so two polygons in a
    // row never carry the same one, while the second argument stays 7.
    for (auto _ : state)
        null.Writer().WritePolygon(material = (material + 1) & 7, 7, indices, 3);
    state.SetBytesProcessed(state.iterations() * 24);
}
BENCHMARK(WriteTriangles);

void ExportSyntheticModel(benchmark::State& state) {
    simhost::HostLibrary host;
    // The argument is the triangle count of the whole model: 10000 gives 100 elements of 100
    // triangles, and 100000 gives 100 elements of 1000.
    host.GetScene() = kubrobench::SyntheticScene({100, 1, static_cast<int32_t>(state.range(0) / 100), false});
    const std::filesystem::path output = std::filesystem::temp_directory_path() / "kubro-hotpaths.kubro";
    for (auto _ : state) {
        const kubrobench::ExportResult result = kubrobench::ExportScene(host, output, {});
        // Adds each run's file size to the running total, from which the benchmark derives its
        // byte rate. The loop's own time also covers connecting and fetching the model, which
        // result.seconds leaves out.
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(result.bytes));
    }
    std::filesystem::remove(output);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ExportSyntheticModel)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
