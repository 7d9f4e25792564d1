// Lights, camera sets, cameras and the 3D view from the three scene sources.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "scene/GuidText.h"
#include "scene/JsonSceneReader.h"
#include "scene/SampleBuilding.h"
#include "scene/SceneError.h"
#include "scene/SceneSources.h"

namespace {

using namespace simhost;

// Collects the light types of a scene in the order of its elements, so that a test can compare
// them with one list. The tests take scenes from JSON text, from Collada files read by assimp and
// from the built-in sample, and check the same things in each: the lights on elements, the camera
// sets, the cameras that refer to a set by GUID, and the view. A further test checks that faulty
// lights and cameras are refused with their place.
std::vector<int32_t> LightTypes(const Scene& scene) {
    std::vector<int32_t> types;
    for (const SceneElement& element : scene.model.elements)
        for (const SceneLight& light : element.lights)
            types.push_back(light.type);
    return types;
}

TEST(LightsAndCamerasSceneTest, AJsonSceneGivesLightsCameraSetsCamerasAndTheView) {
    const Scene scene = ParseJsonScene(R"({
      "elements": [{"type": 7, "object": {"libraryPart": 1}, "lights": [
          {"type": "spot", "color": [1, 0.5, 0.25], "position": [4, 3, 2.5], "direction": [0, 0, -2],
           "maxDistance": 6, "minDistance": 0.5, "distanceFalloff": 1, "angleFalloff": 0.3,
           "falloffAngle1": 0.4, "falloffAngle2": 0.6, "radius": 0.05, "castsShadow": true,
           "parameters": [{"name": "C4D_PHO_FILE", "value": "spot.ies"}]},
          {"type": 9500}, {}]}],
      "libraryParts": [{"name": "Lamp", "type": "lamp"}],
      "cameraSets": [{"guid": "C5000000-0000-0000-0000-000000000001", "name": "Street"}, {"name": "Garden"}],
      "cameras": [{"cameraSet": "C5000000-0000-0000-0000-000000000001", "eye": [1, 2, 1.5],
                   "target": [3, 4, 1.2], "viewCone": 1.0, "rollAngle": 0.1},
                  {"guid": "CA000000-0000-0000-0000-000000000002"}],
      "view": {"eye": [0, -10, 1.7], "target": [0, 0, 1.7], "viewCone": 60}
    })");
    // The three lights give their type in three ways: as a word, as the number 9500, and not at
    // all, which makes a point light.
    ASSERT_EQ(LightTypes(scene), (std::vector<int32_t>{KH_LIGHT_SPOT, KH_LIGHT_SUN, KH_LIGHT_POINT}));
    const SceneLight& spot = scene.model.elements[0].lights[0];
    EXPECT_EQ(spot.color, (std::array<double, 3>{1, 0.5, 0.25}));
    // The direction keeps its length: [0, 0, -2] is not scaled to a unit vector.
    EXPECT_EQ(spot.direction, (std::array<double, 3>{0, 0, -2}));
    EXPECT_EQ(spot.falloffAngle2, 0.6);
    EXPECT_TRUE(spot.castsShadow);
    // The parameter in the file names no type; its quoted value makes it a text.
    EXPECT_EQ(spot.parameters,
              (std::vector<SceneExtraParameter>{SceneExtraParameter::Text("C4D_PHO_FILE", "spot.ies")}));

    const SceneCameras& cameras = scene.cameras;
    ASSERT_EQ(cameras.sets.size(), 2u);
    // The second set gives no GUID and gets one made from a fixed first group and its position
    // counted from 1, hence the 2 at the end.
    EXPECT_EQ(GuidText(cameras.sets[1].guid), "43534554-0000-0000-0000-000000000002");
    ASSERT_EQ(cameras.cameras.size(), 2u);
    EXPECT_EQ(cameras.cameras[0].cameraSet, cameras.sets[0].guid);
    // Points are given as x, y and height: the third number of eye [1, 2, 1.5] becomes eyeHeight,
    // and the second of target [3, 4, 1.2] becomes targetY.
    EXPECT_EQ(cameras.cameras[0].perspective.eyeHeight, 1.5);
    EXPECT_EQ(cameras.cameras[0].perspective.targetY, 4.0);
    // A camera that names no set holds the default GUID. Code that looks up a camera's set must
    // expect this.
    EXPECT_EQ(cameras.cameras[1].cameraSet, SceneGuid{});
    EXPECT_TRUE(cameras.isPerspective);
    EXPECT_EQ(cameras.view.viewCone, 60.0);
    // A view counts as perspective unless it says otherwise, and a scene without a view does not
    // count as one.
    EXPECT_FALSE(ParseJsonScene(R"({"view": {"perspective": false}})").cameras.isPerspective);
    EXPECT_FALSE(ParseJsonScene("{}").cameras.isPerspective);
}

TEST(LightsAndCamerasSceneTest, ABadLightOrCameraIsRefusedWithItsPlace) {
    struct Case {
        const char* scene;
        const char* message;
    };
    // Elements and camera sets share one range of GUIDs: a set with the GUID of an element is
    // refused, and the message points at the set. A camera may only name a set that the scene has.
    const Case cases[] = {
        {R"({"elements": [{"type": 1, "lights": [{"type": "laser"}]}]})",
         "/elements/0/lights/0/type: expected"},
        {R"({"elements": [{"type": 1, "lights": [{"color": [1, 1]}]}]})",
         "/elements/0/lights/0/color: expected three"},
        {R"({"cameras": [{"cameraSet": "C5000000-0000-0000-0000-000000000009"}]})",
         "/cameras/0/cameraSet: names no camera set"},
        {R"({"cameras": [{"eye": [1, 2]}]})", "/cameras/0/eye: expected three"},
        {R"({"elements": [{"type": 1, "guid": "C5000000-0000-0000-0000-000000000001"}],
             "cameraSets": [{"guid": "C5000000-0000-0000-0000-000000000001", "name": "Twin"}]})",
         "/cameraSets/0: another element has the GUID"},
        {R"({"cameraSets": [{"guid": "C5"}]})", "/cameraSets/0/guid: not a GUID"},
        {R"({"view": {"viewCone": "wide"}})", "/view/viewCone"},
    };
    for (const Case& c : cases) {
        try {
            ParseJsonScene(c.scene);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test at once.
            ADD_FAILURE() << c.scene << " was accepted";
        } catch (const SceneError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(LightsAndCamerasSceneTest, AssimpLightsBecomeLampsAndCamerasOneSetWithTheFirstAsTheView) {
    const Scene lights = LoadSceneFile("/usr/share/assimp/models/Collada/lights.dae");
    EXPECT_EQ(LightTypes(lights), (std::vector<int32_t>{KH_LIGHT_POINT, KH_LIGHT_DIRECTION, KH_LIGHT_SPOT,
                                                        KH_LIGHT_AMBIENT, KH_LIGHT_POINT}));
    // Only elements with lights are really checked, and they must have the lamp type. The others
    // are compared with themselves and pass.
    for (const SceneElement& element : lights.model.elements)
        EXPECT_EQ(element.typeId, element.lights.empty() ? element.typeId : kLampType);
    EXPECT_TRUE(lights.cameras.cameras.empty());
    // Without a camera in the file there is nothing to make a view from, so the scene is not in
    // perspective.
    EXPECT_FALSE(lights.cameras.isPerspective);

    const Scene duck = LoadSceneFile("/usr/share/assimp/models/Collada/duck.dae");
    EXPECT_EQ(LightTypes(duck), (std::vector<int32_t>{KH_LIGHT_DIRECTION}));
    ASSERT_EQ(duck.cameras.sets.size(), 1u);
    // The cameras of a model file go into one set that bears the name of the file.
    EXPECT_EQ(duck.cameras.sets[0].name, "duck.dae");
    ASSERT_EQ(duck.cameras.cameras.size(), 1u);
    const SceneCamera& camera = duck.cameras.cameras[0];
    EXPECT_EQ(camera.cameraSet, duck.cameras.sets[0].guid);
    EXPECT_TRUE(duck.cameras.isPerspective);
    // The two cones differ in unit: the view's is in degrees and the camera's in radians, so a
    // cone of pi/3 in the camera is 60 in the view.
    EXPECT_NEAR(duck.cameras.view.viewCone, camera.perspective.viewCone * 180 / std::numbers::pi, 1e-9);
    EXPECT_EQ(duck.cameras.view.eyeX, camera.perspective.eyeX);
    // The target lies on the line of sight, ten metres from the eye.
    const double dx = camera.perspective.targetX - camera.perspective.eyeX;
    const double dy = camera.perspective.targetY - camera.perspective.eyeY;
    const double dz = camera.perspective.targetHeight - camera.perspective.eyeHeight;
    // The distance is taken over all three axes, so a target placed ten metres away on the ground
    // plan alone would fail for a tilted camera.
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 10.0, 1e-4);
}

TEST(LightsAndCamerasSceneTest, TheSampleLampHasThreeLightsAndTheSampleTwoSetsOfThreeCameras) {
    const Scene sample = SampleBuilding();
    EXPECT_EQ(LightTypes(sample), (std::vector<int32_t>{KH_LIGHT_POINT, KH_LIGHT_AREA, KH_LIGHT_SPOT}));
    const SceneCameras& cameras = sample.cameras;
    ASSERT_EQ(cameras.sets.size(), 2u);
    // Three cameras in all, not in each set: the first two belong to one set each and the third to
    // none.
    ASSERT_EQ(cameras.cameras.size(), 3u);
    EXPECT_EQ(cameras.cameras[0].cameraSet, cameras.sets[0].guid);
    EXPECT_EQ(cameras.cameras[1].cameraSet, cameras.sets[1].guid);
    EXPECT_EQ(cameras.cameras[2].cameraSet, SceneGuid{});
    EXPECT_TRUE(cameras.isPerspective);
}

} // namespace
