/*
 * Covers the element records of the export: layer, class, story and guid for every element, plus a
 * placement for objects and lamps whose data can be read. The fixture fills a scene with two
 * stories, two layers and one library part; tests add elements to it, set host faults where
 * needed, export, and compare the JSON. Layers and stories are written as positions in their
 * lists, not as the host's own numbers. Lengths come out multiplied by 100, so a size that falls
 * back to 1 shows as 100. When a lookup fails, the export is expected to go on with such fallback
 * values.
 */
#include <numbers>

#include "ExportFixture.h"
#include "TestGeneration.h"
#include "export/ExportModel.h"

namespace {

using simhost::SceneParameter;

class ElementsTest : public testsupport::ExportFixture {
protected:
    // Filling is a step of its own because a test that starts another host has to repeat it.
    void SetUp() override {
        ExportFixture::SetUp();
        FillScene();
    }

    void FillScene() {
        SceneModel().stories = {{0, "Ground", 0.0, 3.0}, {1, "First", 3.0, 3.0}};
        // Layer 4 stands second, so elements on it are written with layer 1.
        SceneAttributes().layers = {{1, "Layer"}, {4, "Furniture"}};
        simhost::SceneLibraryPart chair;
        // The library part's 0.5 is written as 50, its 0.0 counts as no size and becomes 100, and
        // its "ZZYZX" of 0.9 gives a library height of 90.
        chair.documentName = "Chair 01";
        chair.a = 0.5;
        chair.b = 0.0;
        chair.parameters = {Number("ZZYZX", 0.9)};
        SceneAttributes().libraryParts = {chair};
    }

    // The type is left at its default; only Text sets one.
    static SceneParameter Number(const char* name, double value) {
        SceneParameter parameter;
        parameter.name = name;
        parameter.number = value;
        return parameter;
    }

    static SceneParameter Text(const char* name, const char* value) {
        SceneParameter parameter;
        parameter.type = KH_PARAMTYPE_TEXT;
        parameter.name = name;
        parameter.text = value;
        return parameter;
    }

    simhost::SceneElement& AddChair(int32_t typeId, int serial) {
        simhost::SceneElement& chair = AddElement(typeId, serial);
        chair.layer = 4;
        chair.story = 1;
        // Both sizes, 0.0 and 0.000009, are too small to count, so they are written as 100 unless
        // a test changes them. The 1 after them selects the library part.
        chair.object = {1.0, 2.0, 0.5, std::numbers::pi / 2, 0.0, 0.000009, 1, true};
        return chair;
    }
};

TEST_F(ElementsTest, AWallIsAPlainRecord) {
    AddElement(simhost::kWallType, 1).layer = 4;
    const auto stream = ExportStream();
    EXPECT_EQ(stream["elements"][0], nlohmann::json({{"layer", 1},
                                                     {"class", 1},
                                                     {"story", 0},
                                                     {"guid", "{E1000000-0000-0000-0000-000000000001}"},
                                                     {"placement", nullptr}}));
}

TEST_F(ElementsTest, AnObjectCarriesItsPlacementSizesAndHeights) {
    // "A" does not stand in for the missing parameter, so the height falls back to 1, written as
    // 100, while the library part's own 0.9 still applies.
    AddChair(simhost::kObjectType, 1).parameters = {Number("A", 3.0)}; // no "ZZYZX" of its own
    SceneModel().locationOffset = {10.0, -5.0};
    const auto stream = ExportStream([](ExportSettings& settings) { settings.useOffsetCoords = true; });
    const auto& element = stream["elements"][0];
    EXPECT_EQ(element["layer"], 1);
    EXPECT_EQ(element["class"], 6);
    EXPECT_EQ(element["story"], 1);
    // With the offset, x is (1 + 10) * 100 = 1100 and y is (2 - 5) * 100 = -300. z is the story's
    // 3 plus the object's 0.5, times 100.
    EXPECT_EQ(element["placement"], nlohmann::json({{"name", "Chair 01"},
                                                    {"x", 1100.0},
                                                    {"y", -300.0},
                                                    {"z", 350.0}, // the story's 300, no offset
                                                    {"angle", 90.0},
                                                    {"a", 100.0}, // 0: no size
                                                    {"b", 100.0}, // 0.000009: below the smallest size
                                                    {"flag", true},
                                                    {"libraryA", 50.0},
                                                    {"libraryB", 100.0},
                                                    {"height", 100.0},
                                                    {"libraryHeight", 90.0},
                                                    {"hasGeometry", true}}));
}

TEST_F(ElementsTest, TheSmallestSizeIsASize) {
    AddChair(simhost::kObjectType, 1).object.a = 0.00001;
    const auto stream = ExportStream();
    // The limit itself counts as a size; the 0.000009 beside it does not. The product is spelled
    // out so that it rounds as the exported value does.
    EXPECT_EQ(stream["elements"][0]["placement"]["a"], 0.00001 * 100.0);
    EXPECT_EQ(stream["elements"][0]["placement"]["b"], 100.0);
}

TEST_F(ElementsTest, AFailedLibraryPartParameterListLeavesSizesAndHeightsAtOneAndTheLampItsName) {
    // The 2.0 would give a height of 200 if it were used. When the library part's list fails, the
    // element's own value is dropped with it and all four entries read 100.
    AddChair(simhost::kObjectType, 1).parameters = {Number("ZZYZX", 2.0)};
    AddChair(simhost::kLampType, 2).parameters = {Text("TAVO_item_no", "L-12")};
    Host().Faults().Fail("library.getLibPartParams", KH_ERR_GENERAL);
    const auto stream = ExportStream();
    for (const char* size : {"libraryA", "libraryB", "height", "libraryHeight"})
        EXPECT_EQ(stream["elements"][0]["placement"][size], 100.0) << size;
    // The item number is lost as well, so the lamp falls back to the library part's name.
    EXPECT_EQ(stream["elements"][1]["placement"]["name"], "Chair 01");
}

TEST_F(ElementsTest, EachGenerationReadsTheExtraDataWithItsOwnMask) {
    for (int generation = 21; generation <= 29; ++generation) {
        // Lasts for one round and is in place before the host starts, so both run as the same
        // generation.
        const testsupport::GenerationScope scope(generation);
        StartHost({.generation = generation, .preferenceFile = {}, .warn = {}});
        // The new host has none of the scene that SetUp filled in.
        FillScene();
        AddChair(simhost::kObjectType, 1).parameters = {Number("ZZYZX", 2.0)};
        const auto stream = ExportStream();
        // 200 can come only from the element's own 2.0; extra data that was not read would leave
        // 100.
        EXPECT_EQ(stream["elements"][0]["placement"]["height"], 200.0) << generation;
    }
}

TEST_F(ElementsTest, TheSendRunSelectsThe3DSightAndGoesOnWhenItCannot) {
    struct Case {
        UInt8 directMode;
        bool hostFails;
        bool reported;
    };
    // The first case fails and is reported, the second has nothing to report. In the third the
    // fault is set but direct mode is 0, so the missing message shows that the sight was not
    // selected at all.
    for (const Case c : {Case{1, true, true}, Case{1, false, false}, Case{0, true, false}}) {
        // Starts each round with a new host, so that a message from the first case is not found in
        // a later one.
        SetUp();
        AddElement(simhost::kWallType, 1);
        {
            // The block closes the context before the written file is read back.
            auto context = OpenContext(c.directMode);
            if (c.hostFails)
                Host().Faults().Fail("model.selectSight", KH_ERR_GENERAL, "0");
            ExportModel(*context);
        }
        EXPECT_EQ(ReadWritten()["elements"].size(), 1u) << int{c.directMode} << c.hostFails;
        EXPECT_EQ(Host().Environment().debugOutput.find("Kubro_export:: Cannot switch to the 3D sight\n: ") !=
                      std::string::npos,
                  c.reported)
            << int{c.directMode} << c.hostFails;
    }
}

TEST_F(ElementsTest, ALampIsNamedByItsItemNumberAndHasGeometryOnlyWithPolygons) {
    // Spelled in a different case than in the test of the failed list, because parameter names
    // match without regard to case.
    AddChair(simhost::kLampType, 1).parameters = {Text("tavo_ITEM_no", "L-12")};
    // A body with a vertex but no polygon does not count as geometry.
    simhost::SceneBody pointsOnly;
    pointsOnly.AddVertex(0.0, 0.0, 0.0);
    SceneModel().elements.back().bodies = {pointsOnly};
    // No item number is given here, so the name comes from the library part.
    AddChair(simhost::kLampType, 2).bodies = {Triangles({0})};
    const auto stream = ExportStream();
    EXPECT_EQ(stream["elements"][0]["placement"]["name"], "L-12");
    EXPECT_EQ(stream["elements"][0]["placement"]["hasGeometry"], false);
    EXPECT_EQ(stream["elements"][1]["placement"]["name"], "Chair 01");
    EXPECT_EQ(stream["elements"][1]["placement"]["hasGeometry"], true);
}

TEST_F(ElementsTest, AnObjectWhoseLibraryPartOrExtraDataCannotBeReadIsPlain) {
    // The scene holds a single library part, so 7 names none. The second object has a valid part,
    // but reading its parameters fails.
    AddChair(simhost::kObjectType, 1).object.libraryPart = 7;
    AddChair(simhost::kObjectType, 2);
    Host().Faults().Fail("database.getElementParameters", KH_ERR_GENERAL,
                         "E1000000-0000-0000-0000-000000000002");
    const auto stream = ExportStream();
    for (const auto& element : stream["elements"]) {
        // Both stay in the table with their class and lose only the placement.
        EXPECT_EQ(element["class"], 6);
        EXPECT_EQ(element["placement"], nullptr);
    }
}

TEST_F(ElementsTest, AnElementLostAfterTheSkipTestIsAZombieThatKeepsThePositions) {
    // Starting the list at -1 puts story 0 at position 1, so the zombie's story of 1 below can be
    // told from a plain zero.
    SceneModel().stories = {{-1, "Basement", -3.0, 3.0}, {0, "Ground", 0.0, 3.0}};
    AddElement(simhost::kWallType, 1).bodies = {Triangles({0})};
    AddElement(simhost::kSlabType, 2).bodies = {Triangles({0})};
    // The skip test of ELEMENTS finds element 1; the record lookup after it does not.
    Host().Faults().Fail("database.getElementRecord", KH_ERR_BADPARS, "E1000000-0000-0000-0000-000000000001",
                         2, 1);
    const auto stream = ExportStream();
    EXPECT_EQ(stream["elements"][0], nlohmann::json({{"layer", 0},
                                                     {"class", 0},
                                                     {"story", 1}, // the record of story index 0
                                                     {"guid", "{00000000-0000-0000-0000-000000000000}"},
                                                     {"placement", nullptr}}));
    EXPECT_EQ(stream["elements"][1]["class"], 8);
    // Had the lost element been left out, the slab would have moved to position 0 and this
    // reference would point past it.
    EXPECT_EQ(stream["objects"][1]["object"], 1);
    EXPECT_NE(Host().Environment().debugOutput.find("Kubro_export:: Write Zombie element\n: "),
              std::string::npos);
}

TEST_F(ElementsTest, WithoutStoryRecordsAnObjectStandsOnItsOwnElevation) {
    AddChair(simhost::kObjectType, 1);
    Host().Faults().Fail("database.getStories", KH_ERR_GENERAL);
    const auto stream = ExportStream();
    EXPECT_EQ(stream["elements"][0]["story"], 0);
    // Only the object's own 0.5 is left, since the 3 of its story cannot be read; the story
    // position falls back to 0.
    EXPECT_EQ(stream["elements"][0]["placement"]["z"], 50.0);
}

TEST_F(ElementsTest, AStoryWithoutRecordTakesTheFirstStoryRecord) {
    SceneModel().stories = {{-1, "Basement", -3.0, 3.0}, {0, "Ground", 0.0, 3.0}};
    AddChair(simhost::kObjectType, 1).story = 5;
    const auto stream = ExportStream();
    EXPECT_EQ(stream["elements"][0]["story"], 0);
    // The fallback is the first record in the list, the basement at -3, and not the story with
    // index 0, which would have given 50.
    EXPECT_EQ(stream["elements"][0]["placement"]["z"], -300.0 + 50.0);
}

} // namespace
