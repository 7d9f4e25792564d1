// Every section of the stream, lights and cameras included, from the built-in sample and from a
// model file, read back and cross-checked by the stream reader.
#include "ExportFixture.h"
#include "JsonColumn.h"
#include "scene/SampleBuilding.h"
#include "scene/SceneSources.h"

namespace {

using nlohmann::json;
using testsupport::Column;

// Exports with every optional section switched on, so that references between sections, such as
// the element of a light, can be followed in one stream.
class LightsAndCamerasEndToEndTest : public testsupport::ExportFixture {
protected:
    json ExportEverything(simhost::Scene scene) {
        Host().GetScene() = std::move(scene);
        return ExportStream([](ExportSettings& settings) {
            settings.materialsType = 3;
            settings.exportTextures = true;
            settings.exportLights = true;
            settings.exportCameras = true;
            settings.exportCurrentCamera = true;
        });
    }
};

TEST_F(LightsAndCamerasEndToEndTest, TheSampleBuilding) {
    const json stream = ExportEverything(simhost::SampleBuilding());
    // The numbers have a gap because a light is numbered by its place among its element's lights,
    // including those of types that are not written.
    EXPECT_EQ(Column(stream["lights"], "number"), (std::vector<json>{1, 3}));
    EXPECT_EQ(Column(stream["lights"], "kind"), (std::vector<json>{0, 1}));
    // The references are zero-based indexes: the light names its element, and the element names
    // its class.
    const json& lamp = stream["elements"][stream["lights"][0]["element"].get<std::size_t>()];
    EXPECT_EQ(stream["classes"][lamp["class"].get<std::size_t>()]["id"], 7);
    EXPECT_EQ(stream["lights"][0]["parameters"][0]["name"], "C4D_LIGHT_BRIGHTNESS");
    EXPECT_EQ(Column(stream["cameraSets"], "name"), (std::vector<json>{"Street Views", "Interior"}));
    EXPECT_EQ(Column(stream["cameras"], "type"),
              (std::vector<json>{"ACCamera", "Camera", "Camera", "Camera"}));
    // The first camera is the current view, which belongs to no set and so has -1. The next two
    // are in sets 0 and 1, and the last has no set either.
    EXPECT_EQ(Column(stream["cameras"], "cameraSet"), (std::vector<json>{-1, 0, 1, -1}));
    EXPECT_EQ(stream["trailer"]["Lights"], 2);
    // The current view counts as a camera, hence 4.
    EXPECT_EQ(stream["trailer"]["Camera"], 4);
}

TEST_F(LightsAndCamerasEndToEndTest, AModelFileWithALightAndACamera) {
    const json stream = ExportEverything(simhost::LoadSceneFile("/usr/share/assimp/models/Collada/duck.dae"));
    ASSERT_EQ(stream["lights"].size(), 1u);
    EXPECT_EQ(stream["lights"][0]["kind"], 2);
    // The light belongs to the last element of the stream.
    EXPECT_EQ(stream["lights"][0]["element"], stream["elements"].size() - 1);
    EXPECT_EQ(Column(stream["cameraSets"], "name"), (std::vector<json>{"duck.dae"}));
    EXPECT_EQ(Column(stream["cameras"], "cameraSet"), (std::vector<json>{-1, 0}));
    // The current view is the file's camera, its angles in degrees on both records.
    EXPECT_EQ(stream["cameras"][0]["eye"], stream["cameras"][1]["eye"]);
    // The angles are compared with a tolerance, as the two records may reach them by different
    // calculations.
    EXPECT_NEAR(stream["cameras"][0]["angles"][0].get<double>(),
                stream["cameras"][1]["angles"][0].get<double>(), 1e-9);
}

} // namespace
