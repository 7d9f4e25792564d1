// Whole streams of the programs that users run, against the JSON kept in tests/golden. When a change
// of the stream is intended, scripts/golden writes them anew and the difference shows in review.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ProgramStreams.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace {

// Exports the stream of a model for one generation and compares it, as JSON, with the file in
// tests/golden named after both. The suite pairs the models of the table with the generations 21,
// 26 and 29, so each pair has its own kept file. When KUBRO_WRITE_GOLDEN is set, whatever its
// value, the case writes that file and returns before comparing.
struct GoldenModel {
    const char* name;
    std::string model;
};

const GoldenModel goldenModels[] = {
    {"sample", testsupport::SampleModel},
    {"cube-tristrips", "/usr/share/assimp/models/Collada/cube_tristrips.dae"}, // lights and cameras
    {"box-textured", "/usr/share/assimp/models/glTF2/BoxTextured-glTF-Binary/BoxTextured.glb"},
};

class GoldenStreamsTest : public testing::TestWithParam<std::tuple<GoldenModel, int>> {
protected:
    // The indentation puts values on lines of their own, so that diff can point at single changes.
    // Kept files are written through here too, so both sides have the same layout.
    static std::string Text(const nlohmann::json& stream) { return stream.dump(2) + "\n"; }

    // A readable account of where the stream differs from the kept one.
    static std::string Difference(const std::filesystem::path& golden, const nlohmann::json& stream) {
        const testsupport::TemporaryFolder folder;
        const std::filesystem::path written = folder.Path() / golden.filename();
        testsupport::WriteText(written, Text(stream));
        return testsupport::RunProgram({"/usr/bin/diff", "-u", golden.string(), written.string()}).output;
    }
};

TEST_P(GoldenStreamsTest, TheStreamIsTheKeptOne) {
    const auto& [golden, generation] = GetParam();
    const std::string name = std::string(golden.name) + "-ac" + std::to_string(generation);
    const testsupport::TemporaryFolder folder;
    const auto stream =
        testsupport::ExportWithEverySection(golden.model, generation, folder.Path() / (name + ".kubro"));
    ASSERT_FALSE(stream.is_null());

    const std::filesystem::path kept =
        std::filesystem::path(KUBRO_SOURCE_DIR) / "tests/golden" / (name + ".json");
    if (std::getenv("KUBRO_WRITE_GOLDEN") != nullptr) {
        testsupport::WriteText(kept, Text(stream));
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(kept)) << kept << " is missing: scripts/golden writes it";
    // The false turns exceptions off: a damaged kept file becomes a discarded value, which equals
    // no stream, and the case fails with a diff.
    const auto expected = nlohmann::json::parse(testsupport::ReadText(kept), nullptr, false);
    EXPECT_TRUE(expected == stream) << Difference(kept, stream);
}

INSTANTIATE_TEST_SUITE_P(, GoldenStreamsTest,
                         testing::Combine(testing::ValuesIn(goldenModels), testing::Values(21, 26, 29)),
                         [](const auto& info) {
                             std::string name = std::string(std::get<0>(info.param).name) + "_ac" +
                                                std::to_string(std::get<1>(info.param));
                             // googletest takes only letters, digits and underscores in these
                             // names: cube-tristrips for 21 runs as cube_tristrips_ac21, while its
                             // file stays cube-tristrips-ac21.json.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
