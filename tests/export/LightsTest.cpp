/*
 * Checks the lights section: the conversion of each value, the choice of light types, the link
 * from a light to its element, and the progress shown meanwhile. The tests attach lights to lamp
 * elements in the scene model and export with the lights setting on, mostly through ExportLights,
 * which returns just that section. LightsPhase cuts the events of the same run out of the host's
 * progress record, so it has to be called after the export.
 */
#include <numbers>

#include "ExportFixture.h"

namespace {

using nlohmann::json;
using simhost::ProgressEvent;
using simhost::SceneLight;

// Leaves everything but the type at the defaults of the scene, for tests where the other values do
// not matter.
SceneLight Light(int32_t type) {
    SceneLight light;
    light.type = type;
    return light;
}

class LightsTest : public testsupport::ExportFixture {
protected:
    json ExportLights(const std::function<void(ExportSettings&)>& adjust = {}) {
        return ExportStream([&](ExportSettings& settings) {
            settings.exportLights = true;
            // The adjustment runs last, so a test can also override the lights setting made here.
            if (adjust)
                adjust(settings);
        })["lights"];
    }

    // The progress events of the LIGHTS phase.
    std::vector<ProgressEvent> LightsPhase() {
        std::vector<ProgressEvent> phase;
        bool inLights = false;
        for (const ProgressEvent& event : Progress().Events()) {
            // Only a new phase or the closing of the window can change the flag. The events
            // between keep it, so values and polls are credited to the phase they came in.
            if (event.kind == ProgressEvent::Kind::Phase || event.kind == ProgressEvent::Kind::Close)
                inLights = event.title == "Writing Lights";
            if (inLights)
                phase.push_back(event);
        }
        return phase;
    }
};

TEST_F(LightsTest, ValuesAreConvertedForTheImporter) {
    struct Case {
        const char* what;
        double minDistance, maxDistance, distanceFalloff;
        json attenuation; // the reader gives an infinity as the text "Infinity"
    };
    const Case cases[] = {
        {"half the range minus the minimum", 2.0, 10.0, 1.0, 1.0 / 3.0},
        {"no falloff", 2.0, 10.0, 0.0, 1.0},
        {"a divisor of 0", 1.0, 1.0, 1.0, "Infinity"},
    };
    SceneLight placed = Light(KH_LIGHT_SPOT);
    placed.color = {1.0, 0.5, 0.25};
    placed.position = {1.0, 2.0, 3.0};
    placed.direction = {0.0, 0.0, -1.0};
    placed.maxDistance = 2.5;
    placed.minDistance = 0.5;
    placed.distanceFalloff = 0.0;
    placed.falloffAngle1 = 0.5;
    placed.falloffAngle2 = std::numbers::pi / 4;
    placed.angleFalloff = 0.3;
    placed.radius = 0.2;
    placed.castsShadow = true;
    simhost::SceneElement& lamp = AddElement(simhost::kLampType, 1);
    // The placed light goes first and the cases follow, which is why the check at the end looks at
    // index i + 1.
    lamp.lights = {placed};
    for (const Case& c : cases) {
        SceneLight light = Light(KH_LIGHT_SPOT);
        light.minDistance = c.minDistance;
        light.maxDistance = c.maxDistance;
        light.distanceFalloff = c.distanceFalloff;
        lamp.lights.push_back(light);
    }
    SceneModel().locationOffset = {10.0, -5.0};

    const json lights = ExportLights([](ExportSettings& settings) { settings.useOffsetCoords = true; });
    ASSERT_EQ(lights.size(), 4u);
    EXPECT_EQ(lights[0]["color"], json({1.0, 0.5, 0.25}));
    // The offset is added before scaling by 100: x is (1 + 10) * 100 = 1100 and y is (2 - 5) * 100
    // = -300. z has no offset and becomes 300.
    EXPECT_EQ(lights[0]["position"], json({1100.0, -300.0, 300.0}));
    // The target lies maxDistance along the direction: z is 3 - 2.5 = 0.5, written as 50.
    EXPECT_EQ(lights[0]["target"], json({1100.0, -300.0, 50.0}));
    // The scene's angles are half angles in radians, the stream's are full angles in degrees: 0.5
    // doubles to 1 radian, or about 57.3 degrees, and pi / 4 to 90.
    EXPECT_EQ(lights[0]["coneAngles"], json({57.29577951308232, 90.0}));
    // The radius is not scaled, unlike the two distances below.
    EXPECT_EQ(lights[0]["radius"], 0.2);
    EXPECT_EQ(lights[0]["minDistance"], 50.0);
    EXPECT_EQ(lights[0]["maxDistance"], 250.0);
    EXPECT_EQ(lights[0]["angleFalloff"], 0.3);
    EXPECT_EQ(lights[0]["castsShadow"], true);
    EXPECT_EQ(lights[0]["name"], "Light");
    EXPECT_EQ(lights[0]["parameters"], json::array());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lights[i + 1]["attenuation"], cases[i].attenuation) << cases[i].what;
}

TEST_F(LightsTest, OnlyThreeTypesAreWrittenAndEachKeepsItsNumber) {
    AddElement(simhost::kLampType, 1).lights = {Light(KH_LIGHT_POINT), Light(KH_LIGHT_SUN),
                                                Light(KH_LIGHT_DIRECTION)};
    AddElement(simhost::kLampType, 2).lights = {Light(0), Light(KH_LIGHT_AMBIENT), Light(KH_LIGHT_AREA),
                                                Light(KH_LIGHT_SPOT)};
    const json lights = ExportLights();
    ASSERT_EQ(lights.size(), 3u);
    // The number is the place within the element, counted from 1 over all its lights. The
    // direction light is third behind the skipped sun, and the spot light is fourth in the second
    // element, where counting starts again.
    const std::pair<int, int> numberAndKind[] = {{1, 0}, {3, 2}, {4, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lights[i]["number"], numberAndKind[i].first);
        EXPECT_EQ(lights[i]["kind"], numberAndKind[i].second);
    }
    EXPECT_EQ(lights[2]["element"], 1);
    EXPECT_EQ(ReadWritten()["trailer"]["Lights"], 3);
}

TEST_F(LightsTest, LightsNameTheElementsPositionsAmongSkippedAndZombieElements) {
    AddElement(simhost::kWallType, 1);
    AddElement(simhost::kWallType, 2).inDatabase = false; // skipped by every walk
    AddElement(simhost::kWallType, 3);                    // written as a zombie by ELEMENTS
    AddElement(simhost::kSlabType, 4).invalid = true;     // skipped by every walk
    AddElement(simhost::kLampType, 5).lights = {Light(KH_LIGHT_POINT)};
    // The bounding box, the photometric files and ELEMENTS find element 3; ELEMENTS' record
    // lookup after its skip test does not.
    Host().Faults().Fail("database.getElementRecord", KH_ERR_BADPARS, "E1000000-0000-0000-0000-000000000003",
                         3, 1);
    const json stream = ExportStream([](ExportSettings& settings) { settings.exportLights = true; });
    ASSERT_EQ(stream["elements"].size(), 3u);
    // The zombie keeps its place with a null guid. Without it the lamp would move to index 1 and
    // the light's reference would point past it.
    EXPECT_EQ(stream["elements"][1]["guid"], "{00000000-0000-0000-0000-000000000000}");
    EXPECT_EQ(stream["lights"][0]["element"], 2);

    // Every kept element sets the progress value to its number and is a cancel point.
    std::vector<int32_t> values;
    int polls = 0;
    for (const ProgressEvent& event : LightsPhase()) {
        if (event.kind == ProgressEvent::Kind::Value)
            values.push_back(event.number);
        polls += event.kind == ProgressEvent::Kind::CancelPoll ? 1 : 0;
    }
    // These are places in the model, counted from 1 with the skipped elements included: the lamp
    // is 5 here but index 2 in the stream.
    EXPECT_EQ(values, (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(polls, 3);
}

TEST_F(LightsTest, WithTheSettingOffNothingIsWrittenOrShown) {
    AddElement(simhost::kLampType, 1).lights = {Light(KH_LIGHT_POINT)};
    const json stream = ExportStream([](ExportSettings& settings) { settings.exportLights = false; });
    EXPECT_TRUE(stream["lights"].empty());
    // The trailer keeps the counter, at 0, even when the section is switched off.
    EXPECT_EQ(stream["trailer"]["Lights"], 0);
    EXPECT_TRUE(LightsPhase().empty());
}

} // namespace
