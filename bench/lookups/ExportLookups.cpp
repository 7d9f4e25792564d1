// The export's embedded-file table with many textures, each of its own material whose shader image
// parameter names it: every file is numbered against the table and every parameter looked up in it.
#include <benchmark/benchmark.h>

#include <string>

#include "ExportRun.h"
#include "HostLibrary.h"
#include "TemporaryFolder.h"
#include "scene/ScenePictures.h"

namespace {

simhost::Scene SceneOfTextures(int count) {
    simhost::Scene scene;
    simhost::PixelBudget budget;
    for (int i = 1; i <= count; ++i) {
        const std::string name = "picture_" + std::to_string(i);
        scene.model.textures.push_back(simhost::TextureOfColor(name + ".png", 1, 1, {0.5, 0.5, 0.5}, budget));
        simhost::SceneMaterial material;
        material.name = "Material " + std::to_string(i);
        material.texture = i;
        material.parameters = {simhost::SceneExtraParameter::Text("C4D_SHIMAGE_FILE", name)};
        scene.model.materials.push_back(std::move(material));
    }
    return scene;
}

void ExportTexturesNamedByShaderImages(benchmark::State& state) {
    simhost::HostLibrary host;
    host.GetScene() = SceneOfTextures(static_cast<int>(state.range(0)));
    kubrobench::RunSettings settings;
    settings.materialsType = 3;
    settings.exportTextures = true;
    const testsupport::TemporaryFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(kubrobench::ExportScene(host, folder.Path() / "many.kubro", settings));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ExportTexturesNamedByShaderImages)
    ->RangeMultiplier(2)
    ->Range(500, 8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
