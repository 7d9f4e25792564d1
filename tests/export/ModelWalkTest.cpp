/*
 * Checks which elements the walks over the model keep, how the kept ones are numbered, and when a
 * walk sets the progress value and asks for a cancel. The tests export or compute the bounding
 * box, then replay the recorded progress events in order. A poll event carries no position of its
 * own, so it is given the last value set before it.
 */
#include <map>
#include <string>

#include "ExportFixture.h"
#include "export/ExportBoundingBox.h"

namespace {

using simhost::ProgressEvent;

class ModelWalkTest : public testsupport::ExportFixture {
protected:
    // The progress value at each cancel poll.
    std::vector<int32_t> PolledAtValues() {
        std::vector<int32_t> values;
        // Stays 0 until a value is set, so a poll ahead of the first value would be reported at 0.
        int32_t lastValue = 0;
        for (const ProgressEvent& event : Progress().Events()) {
            if (event.kind == ProgressEvent::Kind::Value)
                lastValue = event.number;
            if (event.kind == ProgressEvent::Kind::CancelPoll)
                values.push_back(lastValue);
        }
        return values;
    }
};

TEST_F(ModelWalkTest, SkippedElementsAreInNoSectionAndThePositionsCloseUp) {
    AddElement(simhost::kWallType, 1).bodies = {Triangles({0})};
    AddElement(simhost::kWallType, 2).inDatabase = false;
    AddElement(0, 3);
    AddElement(simhost::kWallType, 4).invalid = true;
    AddElement(simhost::kSlabType, 5).bodies = {Triangles({0}), Triangles({0})};
    // Indices 1 to 3 are elements 2 to 4, the ones to be skipped. Their triangles are shifted by
    // 100.0, so a leak would show in the box as well as in the point count.
    for (std::size_t k = 1; k <= 3; ++k)
        SceneModel().elements[k].bodies = {Triangles({0}, 100.0)};

    const auto stream = ExportStream();
    ASSERT_EQ(stream["elements"].size(), 2u);
    EXPECT_EQ(stream["elements"][1]["guid"], "{E1000000-0000-0000-0000-000000000005}");
    std::vector<int> objects;
    for (const auto& polygon : stream["objects"])
        objects.push_back(polygon["object"]);
    // Element 5 is the second kept one, so both its bodies carry position 1.
    EXPECT_EQ(objects, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(stream["points"].size(), 9u);
    EXPECT_EQ(stream["box"]["max"][0], 100.0); // the skipped elements' far triangles count nowhere
}

TEST_F(ModelWalkTest, CancelIsAskedAtEveryThousandthKeptElementOnly) {
    for (int serial = 1; serial <= 2500; ++serial)
        AddElement(simhost::kWallType, serial);
    SceneModel().elements[999].inDatabase = false; // element 1000
    {
        auto context = OpenContext();
        ModelerAPI::Vertex minimum, maximum;
        ComputeBoundingBox(*context, &minimum, &maximum);
    }
    // The element's number in the model decides, not a count of kept elements: 2499 are kept, and
    // such a count would ask twice. Number 1000 falls on the skipped element, so that poll is
    // dropped and not made up for at 1001.
    EXPECT_EQ(PolledAtValues(), (std::vector<int32_t>{2000}));
}

TEST_F(ModelWalkTest, EveryGeometryPhaseSetsTheKeptNumbersAndAsksAtTheSameOnes) {
    for (int serial = 1; serial <= 2500; ++serial)
        AddElement(simhost::kWallType, serial).bodies = {Triangles({0})};
    SceneModel().elements[999].inDatabase = false; // element 1000
    ExportStream();
    struct Phase {
        int32_t maximum = 0, values = 0, lastValue = 0;
        std::vector<int32_t> polls;
    };
    std::map<std::string, Phase> phases;
    Phase* phase = nullptr;
    for (const ProgressEvent& event : Progress().Events()) {
        if (event.kind == ProgressEvent::Kind::Phase) {
            // The pointer stays valid while later titles are added, because std::map does not move
            // its elements.
            phase = &phases[event.title];
            phase->maximum = event.number;
        } else if (phase != nullptr && event.kind == ProgressEvent::Kind::Value) {
            // Adds up the settings an event reports, so the total does not rest on one event
            // standing for one setting.
            phase->values += event.settings;
            phase->lastValue = event.number;
        } else if (phase != nullptr && event.kind == ProgressEvent::Kind::CancelPoll) {
            phase->polls.push_back(phase->lastValue);
        }
    }
    for (const char* title : {"Calculating Bounding Box", "Writing Objects", "Writing Points",
                              "Writing UVW Coordinates", "Writing Polygons"}) {
        // A title that never opened would give a fresh Phase of zeros here and fail the checks
        // below.
        const Phase& walked = phases[title];
        // The maximum counts all 2500 elements, while the skipped one sets no value: 2499
        // settings, the last of them still 2500.
        EXPECT_EQ(walked.maximum, 2500) << title;
        EXPECT_EQ(walked.values, 2499) << title;
        EXPECT_EQ(walked.lastValue, 2500) << title;
        EXPECT_EQ(walked.polls, (std::vector<int32_t>{2000})) << title;
    }
}

} // namespace
