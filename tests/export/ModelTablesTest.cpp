/*
 * Fills the simulated host with element type names, stories and layers, exports, and reads the
 * resulting tables back as JSON. The recorded progress events are checked as well, since they show
 * whether a table opened its phase and whether it asked for a cancel. Injected faults stand for
 * host calls that fail, which must give a fallback name or an empty table and not end the export.
 */
#include <algorithm>

#include "ExportFixture.h"
#include "TestGeneration.h"
#include "export/ExportClasses.h"
#include "export/ExportLayers.h"
#include "export/ExportStories.h"

namespace {

using simhost::ProgressEvent;

class ModelTablesTest : public testsupport::ExportFixture {};

TEST_F(ModelTablesTest, ClassesAreTheGenerationsFixedIdsNeverPolled) {
    struct Case {
        int generation;
        std::size_t records;
        int32_t maximum;
        int32_t lastId;
    };
    for (const Case c :
         {Case{21, 43, 69, 69}, Case{23, 46, 74, 74}, Case{25, 46, 77, 74}, Case{29, 46, 72, 72}}) {
        // The scope comes before SetUp so that the host is made while the generation is already in
        // force.
        testsupport::GenerationScope generation(c.generation);
        SetUp(); // a fresh host for each generation
        SceneModel().elementTypeNames[1] = "Wall";
        Host().Faults().Fail("database.getElementTypeName", KH_ERR_BADINDEX, "5");
        const auto stream = ExportStream();
        const auto& classes = stream["classes"];
        ASSERT_EQ(classes.size(), c.records) << c.generation;
        EXPECT_EQ(classes[1], nlohmann::json({{"id", 1}, {"name", "Wall"}}));
        EXPECT_EQ(classes[5]["name"], "Unknown");
        // Ids have gaps, so a record's position is not its id: position 11 already holds id 37,
        // and id 46 must not occur at all.
        EXPECT_EQ(classes[11]["id"], 37);
        EXPECT_EQ(classes.back()["id"], c.lastId);
        for (const auto& entry : classes)
            EXPECT_NE(entry["id"], 46);

        const auto& events = Progress().Events();
        // The search takes the first phase with this title, so events left from an earlier round
        // would be found instead of this one's.
        auto phase = std::find_if(events.begin(), events.end(),
                                  [](const ProgressEvent& e) { return e.title == "Writing Class"; });
        ASSERT_NE(phase, events.end());
        // The phase is opened with a maximum above the record count, for example 69 for 43
        // records, yet the last value set is the record count.
        EXPECT_EQ(phase->number, c.maximum);
        // Whichever comes first after the class phase decides: another phase means that no cancel
        // was polled in between. The event just before it is then the last one of the class phase.
        const auto next = std::find_if(phase + 1, events.end(), [](const ProgressEvent& e) {
            return e.kind == ProgressEvent::Kind::Phase || e.kind == ProgressEvent::Kind::CancelPoll;
        });
        ASSERT_NE(next, events.end());
        EXPECT_EQ(next->kind, ProgressEvent::Kind::Phase) << "CLASS asked for a cancel";
        EXPECT_EQ((next - 1)->number, static_cast<int32_t>(c.records)); // the bar ends at the record count
    }
}

TEST_F(ModelTablesTest, StoriesFromLowestToHighest) {
    SceneModel().stories = {{-2, "Cellar", -6.0, 3.0}, {-1, "Basement", -3.0, 3.0}, {0, "", 0.0, 3.5},
                            {1, "First", 3.5, 3.0},    {2, "Second", 6.5, 3.0},     {3, "Roof", 9.0, 2.25}};
    const auto stream = ExportStream();
    const auto& stories = stream["stories"];
    ASSERT_EQ(stories.size(), 6u);
    EXPECT_EQ(
        stories[1],
        nlohmann::json({{"index", -1}, {"text", "-1. Basement"}, {"elevation", -300.0}, {"height", 300.0}}));
    EXPECT_EQ(stories[2]["text"], "0. Story");
    // A height is the distance to the next story's elevation, not the host's height: from 6.5 to
    // 9.0 is 2.5, written as 250, although the host says 3.0.
    EXPECT_EQ(stories[4]["height"], 250.0);
    // The highest story has no level above it: it keeps the host's own height.
    EXPECT_EQ(stories[5]["height"], 225.0);
}

TEST_F(ModelTablesTest, LayersKeepTheHostsOrderAndTheHostLayerIsRenamed) {
    // The indices run 3, 1, 2, so sorting by index would show, and the two layers of the same name
    // must both stay.
    SceneAttributes().layers = {{3, "Walls"}, {1, "Archicad-Ebene"}, {2, "Walls"}};
    const auto stream = ExportStream();
    EXPECT_EQ(stream["layers"], nlohmann::json({"Walls", "ArchiCAD Layer", "Walls"}));
}

TEST_F(ModelTablesTest, WithoutStoriesOrLayersTheSectionsAreEmptyAndOpenNoPhase) {
    // One story and one layer exist, so the empty sections below can come from the failing calls
    // alone.
    SceneModel().stories = {{0, "Ground", 0.0, 3.0}};
    SceneAttributes().layers = {{1, "Layer"}};
    Host().Faults().Fail("database.getStories", KH_ERR_GENERAL);
    Host().Faults().Fail("attributes.getAttributesByType", KH_ERR_GENERAL);
    const auto stream = ExportStream();
    EXPECT_TRUE(stream["stories"].empty());
    EXPECT_TRUE(stream["layers"].empty());
    const auto titles = PhaseTitles();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Writing Stories"), 0);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Writing Layers"), 0);
}

} // namespace
