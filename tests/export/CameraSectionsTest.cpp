/*
 * Exercises the camera sets and cameras of the export, from the settings that select them to host
 * failures and a cancel. Tests fill the scene's camera lists, run an export and compare columns of
 * the resulting JSON; the progress events show which sections were entered and how far each walk
 * got. The current 3D view is written ahead of the floor plan cameras as number 0 and belongs to
 * no set. Floor plan cameras are numbered from 1 and refer to their set by its position, or by -1
 * when they have none.
 */
#include <numbers>

#include "ExportFixture.h"
#include "JsonColumn.h"
#include "export/ExportModel.h"
#include "host/Cancel.h"

namespace {

using nlohmann::json;
using simhost::ProgressEvent;
using simhost::SceneGuid;
using testsupport::Column;

// Only the first and last bytes are filled, so the text form is easy to predict: family C5 with
// serial 3 reads C5000000-0000-0000-0000-000000000003, the form in which faults name their target.
SceneGuid Guid(uint8_t family, uint8_t serial) {
    SceneGuid guid{};
    guid[0] = family;
    guid[15] = serial;
    return guid;
}

// Leaves the scene empty, so each test adds just the sets and cameras it needs.
class CameraSectionsTest : public testsupport::ExportFixture {
protected:
    simhost::SceneCameras& Cameras() { return Host().GetScene().cameras; }

    void AddSet(uint8_t serial, const char* name) { Cameras().sets.push_back({Guid(0xC5, serial), name}); }

    simhost::SceneCamera& AddCamera(uint8_t serial, SceneGuid set = {}) {
        simhost::SceneCamera camera;
        camera.guid = Guid(0xCA, serial);
        camera.cameraSet = set;
        Cameras().cameras.push_back(camera);
        // Refers to the stored copy, not the local one, so changes made through it reach the
        // scene.
        return Cameras().cameras.back();
    }

    // Two sets and three cameras: the first in the second set, the second in the first, the third
    // in none; and a perspective 3D view.
    void AddCamerasAndView() {
        AddSet(1, "Street");
        AddSet(2, "Garden");
        // The sets are crossed on purpose: the expected positions are 1, 0, -1, which a camera's
        // own place in the list would not give.
        AddCamera(1, Guid(0xC5, 2));
        AddCamera(2, Guid(0xC5, 1));
        AddCamera(3);
        Cameras().isPerspective = true;
        Cameras().view.viewCone = 50.0;
        Cameras().view.rollAngle = 3.0;
    }

    json Export(bool cameras, bool currentCamera) {
        return ExportStream([&](ExportSettings& settings) {
            settings.exportCameras = cameras;
            settings.exportCurrentCamera = currentCamera;
        });
    }

    // Phases of this title opened since the first `since` progress events.
    int PhasesTitled(const std::string& title, std::size_t since = 0) {
        const auto& events = Progress().Events();
        int phases = 0;
        // Events pile up over several exports in one test, so a caller notes their number
        // beforehand and passes it as `since`.
        for (std::size_t i = since; i < events.size(); ++i)
            phases += events[i].kind == ProgressEvent::Kind::Phase && events[i].title == title ? 1 : 0;
        return phases;
    }
};

TEST_F(CameraSectionsTest, TheSettingsChooseWhichCamerasAreWritten) {
    struct Case {
        bool cameras;
        bool currentCamera;
        bool perspective;
        std::vector<json> setNames;
        std::vector<json> types;
        std::vector<json> numbers;
        std::vector<json> sets;
        int phases; // of the two camera sections together
    };
    // The current view needs both its setting and a perspective 3D view, and it opens no phase of
    // its own. Floor plan cameras do not depend on the perspective, and bring the camera sets with
    // them.
    const Case cases[] = {
        {false, false, true, {}, {}, {}, {}, 0},
        {false, true, true, {}, {"ACCamera"}, {0}, {-1}, 0},
        {false, true, false, {}, {}, {}, {}, 0},
        {true, false, true, {"Street", "Garden"}, {"Camera", "Camera", "Camera"}, {1, 2, 3}, {1, 0, -1}, 2},
        {true,
         true,
         true,
         {"Street", "Garden"},
         {"ACCamera", "Camera", "Camera", "Camera"},
         {0, 1, 2, 3},
         {-1, 1, 0, -1},
         2},
    };
    AddCamerasAndView();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cameras " << c.cameras << ", current " << c.currentCamera
                                        << ", perspective " << c.perspective);
        Cameras().isPerspective = c.perspective;
        // Taken before the export, so that phases of earlier cases are not counted again.
        const std::size_t since = Progress().Events().size();
        const json stream = Export(c.cameras, c.currentCamera);
        EXPECT_EQ(Column(stream["cameraSets"], "name"), c.setNames);
        EXPECT_EQ(Column(stream["cameras"], "type"), c.types);
        EXPECT_EQ(Column(stream["cameras"], "number"), c.numbers);
        EXPECT_EQ(Column(stream["cameras"], "cameraSet"), c.sets);
        // The trailer's totals must agree with the records written, the current view included.
        EXPECT_EQ(stream["trailer"]["CameraSet"], c.setNames.size());
        EXPECT_EQ(stream["trailer"]["Camera"], c.types.size());
        EXPECT_EQ(PhasesTitled("Writing Camera Sets", since) + PhasesTitled("Writing Cameras", since),
                  c.phases);
    }
}

TEST_F(CameraSectionsTest, FloorPlanCameraAnglesBecomeDegreesWhileTheCurrentViewKeepsItsOwn) {
    AddCamerasAndView();
    // Keeps just the first camera, so index 0 below is the current view and index 1 this one.
    Cameras().cameras.resize(1);
    auto& perspective = Cameras().cameras[0].perspective;
    // Floor plan angles are in radians: pi/2 is written as 90 and 0.5 as about 28.65. The current
    // view's 60.0 and 0.5 are written unchanged.
    perspective.viewCone = std::numbers::pi / 2;
    perspective.rollAngle = 0.5;
    perspective.eyeX = 1.0;
    perspective.eyeY = 2.0;
    perspective.eyeHeight = 1.5;
    perspective.targetX = 3.0;
    perspective.targetY = -4.0;
    perspective.targetHeight = 0.25;
    // Eye and target are copied, so both cameras must give the same positions in the offset export
    // and only the angles differ.
    Cameras().view = perspective;
    Cameras().view.viewCone = 60.0;
    Cameras().view.rollAngle = 0.5;
    SceneModel().locationOffset = {10.0, -5.0};

    const json plain = Export(true, true)["cameras"];
    EXPECT_EQ(plain[0]["angles"], json({60.0, 0.5}));
    EXPECT_EQ(plain[1]["angles"], json({90.0, 28.64788975654116}));
    EXPECT_EQ(plain[1]["eye"], json({100.0, 200.0, 150.0}));
    EXPECT_EQ(plain[1]["target"], json({300.0, -400.0, 25.0}));
    // The current view is no element of the floor plan and gets an empty guid.
    EXPECT_EQ(plain[0]["guid"], "");
    EXPECT_EQ(plain[1]["guid"], "{CA000000-0000-0000-0000-000000000001}");

    const json offset = ExportStream([](ExportSettings& settings) {
        settings.exportCameras = true;
        settings.exportCurrentCamera = true;
        settings.useOffsetCoords = true;
        settings.exportScale = 10.0;
    })["cameras"];
    for (const json& camera : offset) {
        // With offset and a scale of 10, x is (1 + 10) * 10 = 110 and y is (2 - 5) * 10 = -30. The
        // height is only scaled: 1.5 * 10 = 15.
        EXPECT_EQ(camera["eye"], json({110.0, -30.0, 15.0}));
        EXPECT_EQ(camera["target"], json({130.0, -90.0, 2.5}));
    }
}

TEST_F(CameraSectionsTest, AFailedLookupEndsTheWalkAndLeavesItsCamerasWithoutASet) {
    for (uint8_t serial = 1; serial <= 5; ++serial) {
        AddSet(serial, ("Set " + std::to_string(serial)).c_str());
        AddCamera(serial, Guid(0xC5, serial));
    }
    // Sets 4 and 5 could be read, but the walk stops at the third, so they are not written. Their
    // cameras, and that of set 3, are still written, with set -1.
    Host().Faults().Fail("database.getElementRecord", KH_ERR_BADPARS, "C5000000-0000-0000-0000-000000000003");
    const json stream = Export(true, false);
    EXPECT_EQ(Column(stream["cameraSets"], "name"), (std::vector<json>{"Set 1", "Set 2"}));
    EXPECT_EQ(Column(stream["cameras"], "cameraSet"), (std::vector<json>{0, 1, -1, -1, -1}));

    std::vector<int32_t> setValues;
    bool inSets = false;
    for (const ProgressEvent& event : Progress().Events()) {
        // Values are gathered only while the phase of that title with a total of 5 is open; the
        // next phase ends the gathering.
        if (event.kind == ProgressEvent::Kind::Phase)
            inSets = event.title == "Writing Camera Sets" && event.number == 5;
        else if (inSets && event.kind == ProgressEvent::Kind::Value)
            setValues.push_back(event.number);
    }
    // Progress moves on before a set is looked up, so the failing third one is reported too.
    EXPECT_EQ(setValues, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(CameraSectionsTest, AFailedListOrProjectionWritesNothingAndTheExportGoesOn) {
    AddCamerasAndView();
    // This fault hits the list of cameras only: the sets and the current view are still written,
    // and the camera phase is opened all the same.
    Host().Faults().Fail("database.getElementList", KH_ERR_GENERAL, "26");
    json stream = Export(true, true);
    EXPECT_EQ(Column(stream["cameras"], "type"), (std::vector<json>{"ACCamera"}));
    EXPECT_EQ(stream["cameraSets"].size(), 2u);
    EXPECT_EQ(PhasesTitled("Writing Cameras"), 1);

    Host().Faults().Clear();
    Host().Faults().Fail("database.get3DProjection", KH_ERR_GENERAL);
    stream = Export(false, true);
    EXPECT_TRUE(stream["cameras"].empty());

    // A fresh start is needed because the phase count below runs from the first event, and the
    // first export opened a camera set phase already.
    SetUp();
    AddCamerasAndView();
    Host().Faults().Fail("database.getElementList", KH_ERR_GENERAL, "27");
    stream = Export(true, false);
    EXPECT_TRUE(stream["cameraSets"].empty());
    EXPECT_EQ(PhasesTitled("Writing Camera Sets"), 1);
}

TEST_F(CameraSectionsTest, ACancelAmongTheCameraSetsEndsTheRun) {
    AddCamerasAndView();
    Host().Progress().CancelAtPoll(2); // an empty model polls first in the camera sets
    auto context = OpenContext();
    context->settings->exportCameras = true;
    // Called directly, so that the test can catch the cancel and then look at the context it
    // leaves behind.
    EXPECT_THROW(ExportModel(*context), WRL::Cancel);
    EXPECT_EQ(PhasesTitled("Writing Camera Sets"), 1);
    EXPECT_EQ(PhasesTitled("Writing Cameras"), 0);
    // Both sets are already counted by the time the second poll cancels, and the camera section is
    // never entered.
    EXPECT_EQ(context->statistics.CameraSet, 2);
    EXPECT_EQ(ProgressCloses(), 2);
}

} // namespace
