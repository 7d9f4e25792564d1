/*
 * Exports two whole scenes, a built-in building and an OBJ file, and checks the stream as the
 * reader gives it back. ExportScene has to put the scene into the host before ExportStream runs,
 * because the export takes its model from there. ExpectCountsOf then holds the sections against
 * the counts in the trailer, and each test adds numbers known for its own scene.
 */
#include <set>

#include "ExportFixture.h"
#include "scene/SampleBuilding.h"
#include "scene/SceneSources.h"

namespace {

class EndToEndTest : public testsupport::ExportFixture {
protected:
    // The stream of the host's scene, read and cross-checked by the stream reader.
    nlohmann::json ExportScene(simhost::Scene scene) {
        Host().GetScene() = std::move(scene);
        return ExportStream([](ExportSettings& settings) { settings.materialsType = 1; });
    }

    static void ExpectCountsOf(const nlohmann::json& stream) {
        const auto& trailer = stream["trailer"];
        EXPECT_EQ(stream["shadersRGB"]["materials"].size(), trailer["Sh"]);
        EXPECT_EQ(stream["elements"].size(), trailer["Object"]);
        EXPECT_EQ(stream["points"].size(), trailer["Point"]);
        EXPECT_EQ(stream["objects"].size(), trailer["Poly"]);
        // Equal counts alone would also pass for an empty export, as 0 equals 0.
        EXPECT_GT(trailer["Poly"], 0);
    }
};

TEST_F(EndToEndTest, TheSampleBuilding) {
    const auto stream = ExportScene(simhost::SampleBuilding());
    ExpectCountsOf(stream);
    EXPECT_EQ(stream["classes"].size(), 46u);
    EXPECT_EQ(stream["stories"].size(), 2u);
    EXPECT_EQ(stream["layers"][0], "ArchiCAD Layer");
    std::set<int> kinds;
    for (const auto& material : stream["shadersRGB"]["materials"])
        kinds.insert(material["kind"].get<int>());
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    int placed = 0;
    // The placement is null for an element without one, so this counts the others.
    for (const auto& element : stream["elements"])
        placed += element["placement"].is_null() ? 0 : 1;
    EXPECT_GE(placed, 2); // the placed objects and the lamp
}

TEST_F(EndToEndTest, AModelFileThatAssimpReads) {
    const auto stream = ExportScene(simhost::LoadSceneFile("/usr/share/assimp/models/OBJ/spider.obj"));
    ExpectCountsOf(stream);
    EXPECT_EQ(stream["elements"].size(), 19u);
}

} // namespace
