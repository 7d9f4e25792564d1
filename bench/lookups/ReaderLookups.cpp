// The stream reader with many embedded files and a shader image parameter for each (every parameter
// is checked against the embedded names), and the extraction of many files of one name.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EmbeddedFileExtraction.h"
#include "StreamBytes.h"
#include "StreamReader.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::StreamBytes;

// A stream of materials type 3 with `count` materials, each with an embedded PNG file of the name
// that `nameOf` gives and a Cinema 4D shader record whose shader image parameter names the file by
// its base name, as the writer leaves a name that it found.
template <typename NameOf> std::vector<unsigned char> StreamOfFiles(int32_t count, NameOf nameOf) {
    StreamBytes bytes;
    bytes.Fixed("KBRXBIN", 8).Fixed("Windows", 256).Long(20500).Str("Many").Str("").Fixed("2.62", 8);
    bytes.Bool(true).Bool(true).Bool(true).Long(2).Double(100.0).Bool(false).Long(29);
    bytes.Point(0, 0, 0).Point(1, 1, 1);
    bytes.Long(count).Long(3);
    for (int32_t i = 0; i < count; ++i)
        bytes.Str("Material " + std::to_string(i)).Long(i + 1).Long(1).Double(0.5).Double(0.5).Double(0.5);
    for (int32_t i = 0; i < count; ++i)
        bytes.Fixed("image/png", 32).Str(nameOf(i)).ULong(8).Raw("\x89PNG\r\n\x1A\n");
    for (int32_t i = 0; i < count; ++i) {
        bytes.Bool(false).Bool(true);
        for (int value = 0; value < 13; ++value)
            bytes.Double(0.0);
    }
    for (int32_t i = 0; i < count; ++i)
        bytes.Long(1).CStr("C4D_SHIMAGE_FILE").Long(2).Str(nameOf(i));
    // Sh, Tex, ShInt, ShC4D, Class, Story, Layer, Object, Point, Uvw, Normals, Poly, Lights, sets, cameras
    for (const int32_t counter : {count, count, count, count, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        bytes.Long(counter);
    return bytes.Bytes();
}

void ReadShaderImagesAgainstEmbeddedFiles(benchmark::State& state) {
    const auto stream = StreamOfFiles(static_cast<int32_t>(state.range(0)),
                                      [](int32_t i) { return "picture_" + std::to_string(i) + ".png"; });
    for (auto _ : state)
        benchmark::DoNotOptimize(streamreader::ReadStream(stream));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadShaderImagesAgainstEmbeddedFiles)
    ->RangeMultiplier(4)
    ->Range(1250, 80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void ExtractFilesOfOneName(benchmark::State& state) {
    const auto stream =
        StreamOfFiles(static_cast<int32_t>(state.range(0)), [](int32_t) { return "same.png"; });
    const nlohmann::json document = streamreader::ReadStream(stream);
    std::unique_ptr<testsupport::TemporaryFolder> folder;
    for (auto _ : state) {
        state.PauseTiming(); // a new folder for each run, made and removed outside the time
        folder.reset();
        folder = std::make_unique<testsupport::TemporaryFolder>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(streamreader::ExtractEmbeddedFiles(document, stream, folder->Path()));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ExtractFilesOfOneName)
    ->RangeMultiplier(4)
    ->Range(250, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
