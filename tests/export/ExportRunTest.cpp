/*
 * Runs whole exports against a simulated host and checks the stream, the recorded progress events
 * and the files left in the folder. A test fills the model, sets any fault or cancel, and then
 * exports, either through ExportStream or by opening a context and calling ExportModel itself. The
 * second way lets it look at the context after an exception. Loops call SetUp again for each case,
 * because faults, progress events and model contents belong to the host and would otherwise add
 * up.
 */
#include <fstream>
#include <map>
#include <set>

#include "FileSizeLimit.h"
#include "GS/Exceptions.h"
#include "GS/MemoryManager.h"
#include "TextureFixture.h"
#include "export/ExportModel.h"
#include "host/Cancel.h"
#include "writer/ExportWriter.h"

namespace {

using simhost::ProgressEvent;

class ExportRunTest : public testsupport::TextureFixture {
protected:
    // Elements enough for every walk to reach a cancel point, with a material, stories and layers.
    void FillModel(int elements = 1000) {
        // One body with one triangle per element keeps the totals easy to work out: 1000 elements
        // give 1000 objects, 3000 points and 1000 polygons.
        for (int serial = 1; serial <= elements; ++serial)
            AddElement(simhost::kWallType, serial).bodies = {Triangles({1})};
        simhost::SceneMaterial stone;
        stone.name = "Stone";
        SceneModel().materials = {stone};
        SceneModel().stories = {{0, "Ground", 0.0, 3.0}};
        SceneAttributes().layers = {{1, "Layer"}};
    }

    // Gives the number of phases announced when the progress window was opened. The -1 for a
    // window that was never opened cannot be mistaken for a real count.
    int32_t InitPhaseCount() {
        for (const ProgressEvent& event : Progress().Events())
            if (event.kind == ProgressEvent::Kind::Init)
                return event.number;
        return -1;
    }
};

TEST_F(ExportRunTest, TheStreamHoldsEverySectionInOrderAndAnExactTrailer) {
    FillModel();
    const auto stream = ExportStream([](ExportSettings& settings) { settings.materialsType = 1; });
    EXPECT_EQ(stream["header"]["exportName"], "Tower");
    EXPECT_EQ(stream["header"]["projectName"], "Tower.pln");
    // The comparison covers the whole trailer, so sections that wrote nothing must report 0 and
    // not be left out.
    EXPECT_EQ(stream["trailer"], nlohmann::json({{"Sh", 1},
                                                 {"Tex", 0},
                                                 {"ShInt", 0},
                                                 {"ShC4D", 0},
                                                 {"Class", 46},
                                                 {"Story", 1},
                                                 {"Layer", 1},
                                                 {"Object", 1000},
                                                 {"Point", 3000},
                                                 {"Uvw", 1000},
                                                 {"Normals", 0},
                                                 {"Poly", 1000},
                                                 {"Lights", 0},
                                                 {"CameraSet", 0},
                                                 {"Camera", 0}}));
    // Light, camera and normal sections are absent: a section that is not exported opens no phase.
    EXPECT_EQ(PhaseTitles(),
              (std::vector<std::string>{"Calculating Bounding Box", "Writing Materials", "Writing Class",
                                        "Writing Stories", "Writing Layers", "Writing Objects",
                                        "Writing Points", "Writing UVW Coordinates", "Writing Polygons"}));
    EXPECT_EQ(ProgressCloses(), 1);
    EXPECT_FALSE(Progress().IsOpen());
}

TEST_F(ExportRunTest, ThePhaseCountFollowsTheSettingsAndTheModelsTextures) {
    struct Case {
        int32_t materialsType;
        bool textures, lights, cameras;
        int32_t modelTextures;
        // In these cases the announced number starts at 9 for materials types 1 and 2 and at 11
        // for type 3. Lights and cameras add 2 each, and so do model textures with types 2 and 3.
        // Type 3 with all of them gives 11 + 2 + 2 + 2 = 17.
        int32_t phases; // told to the progress window
        size_t opened;  // opened by the sections, each under its own conditions
    };
    // The model has no elements and no materials: every section that opens its phase for an empty
    // list opens it.
    const Case cases[] = {
        {1, true, false, false, 1, 9, 9},    {2, true, false, false, 0, 9, 10},
        {2, true, false, false, 1, 11, 11},  {2, false, false, false, 1, 9, 10},
        {3, false, false, false, 0, 11, 12}, {3, false, false, false, 1, 13, 12},
        {3, true, true, true, 0, 15, 16},    {3, true, true, true, 1, 17, 17},
        {1, false, true, false, 0, 11, 11},  {1, false, false, true, 0, 11, 11},
    };
    for (const Case& c : cases) {
        // Each case needs an empty model and a fresh event list, or textures and phases from
        // earlier cases would be counted again.
        SetUp();
        for (int32_t texture = 1; texture <= c.modelTextures; ++texture)
            AddTexture("Texture" + std::to_string(texture));
        ExportStream([&](ExportSettings& settings) {
            settings.materialsType = c.materialsType;
            settings.exportTextures = c.textures;
            settings.exportLights = c.lights;
            settings.exportCameras = c.cameras;
        });
        const std::string what = std::to_string(c.materialsType) + (c.textures ? " textures" : "") +
                                 (c.lights ? " lights" : "") + (c.cameras ? " cameras" : "") + " with " +
                                 std::to_string(c.modelTextures) + " model textures";
        // The two numbers are checked apart because they can differ: type 2 without model textures
        // announces 9 phases but opens 10.
        EXPECT_EQ(InitPhaseCount(), c.phases) << what;
        EXPECT_EQ(PhaseTitles().size(), c.opened) << what;
    }
}

TEST_F(ExportRunTest, ACancelAtAnyPollEndsTheRunWithANewCancelAndTwoCloses) {
    FillModel();
    // An undisturbed run comes first. It tells how many polls there are to cancel at and leaves
    // the complete file that the cancelled runs must not touch.
    ExportStream([](ExportSettings& settings) { settings.materialsType = 1; });
    const int polls = Progress().Polls();
    // The trailer holds 15 counts of 4 bytes each, 60 bytes in all.
    constexpr std::size_t TrailerBytes = 15 * 4;
    const std::vector<unsigned char> complete = Written();
    const std::size_t withoutTrailer = complete.size() - TrailerBytes;
    std::set<std::string> canceledSections;
    for (int poll = 1; poll <= polls; ++poll) {
        SetUp();
        FillModel();
        // Must follow SetUp, which renews the host and would drop the request.
        Host().Progress().CancelAtPoll(poll);
        {
            auto context = OpenContext();
            context->settings->materialsType = 1;
            EXPECT_THROW(ExportModel(*context), WRL::Cancel) << poll;
            // The context is still alive here, so its writer can be asked how far it got. A
            // position beyond this limit would mean that the trailer was written despite the
            // cancel.
            EXPECT_LE(context->writer->StreamPosition(), withoutTrailer)
                << "a trailer after the cancel at poll " << poll;
        } // destroyed normally, the cancel caught
        EXPECT_EQ(ProgressCloses(), 2) << poll;
        // The last phase opened is the one in which the cancel took effect.
        canceledSections.insert(PhaseTitles().back());
        // The unfinished stream never takes the place of the complete one written before.
        EXPECT_EQ(Written(), complete) << poll;
        EXPECT_EQ(FolderEntries(), std::set<std::string>{"out.kubro"}) << poll;
    }
    // Gathered over all polls, this shows which sections can be cancelled. "Writing Class" is
    // missing from the set: no poll ended the run there.
    EXPECT_EQ(canceledSections,
              (std::set<std::string>{"Calculating Bounding Box", "Writing Materials", "Writing Stories",
                                     "Writing Layers", "Writing Objects", "Writing Points",
                                     "Writing UVW Coordinates", "Writing Polygons"}));
}

TEST_F(ExportRunTest, TheGeometryWalksPollForACancelAtEveryThousandthElementOnly) {
    FillModel(2500);
    ExportStream([](ExportSettings& settings) { settings.materialsType = 1; });
    std::map<std::string, std::vector<int32_t>> polledAfter; // the progress values at the polls
    std::string phase;
    int32_t value = 0;
    for (const ProgressEvent& event : Progress().Events()) {
        // The value goes back to 0 with each phase, so a poll made before a phase reports any
        // progress is not credited with the previous phase's last value.
        if (event.kind == ProgressEvent::Kind::Phase)
            phase = event.title, value = 0;
        else if (event.kind == ProgressEvent::Kind::Value)
            value = event.number;
        else if (event.kind == ProgressEvent::Kind::CancelPoll)
            polledAfter[phase].push_back(value);
    }
    // With 2500 elements the polls come after 1000 and 2000; the remaining 500 do not reach
    // another one. A walk that never polled would have an empty list here and fail the comparison.
    for (const char* walk : {"Calculating Bounding Box", "Writing Objects", "Writing Points",
                             "Writing UVW Coordinates", "Writing Polygons"})
        EXPECT_EQ(polledAfter[walk], (std::vector<int32_t>{1000, 2000})) << walk;
}

TEST_F(ExportRunTest, AHostFailureInASectionEndsTheRunAsAGeneralFailure) {
    struct Case {
        const char* call;
        int skip; // calls that pass first: each body's polygons are measured before the mesh walk
        const char* section;
    };
    // There is one body per element. With 1500 calls let through, the first 1000 polygon counts go
    // to measuring and the next 500 to the mesh walk, so the failure falls in the middle of that
    // walk. The vertex call is let through 500 times and also fails half way through the points.
    const Case cases[] = {
        {"model.getElement", 0, "Calculating Bounding Box"},
        {"model.getMaterial", 0, "Writing Materials"},
        {"model.getBodyVertices", 500, "Writing Points"},
        {"model.getBodyPolygons", 1500, "Writing Points"},
    };
    for (const Case& c : cases) {
        SetUp();
        FillModel();
        // The host reports a memory error, yet the run is expected to end with the general code
        // -7003: the host's own code is not passed on.
        Host().Faults().Fail(c.call, KH_ERR_MEMFULL, "", c.skip);
        auto context = OpenContext();
        try {
            ExportModel(*context);
            ADD_FAILURE() << c.call << " did not end the run";
        } catch (const WRL::Cancel&) {
            ADD_FAILURE() << c.call << " ended the run as a cancel";
        } catch (const GS::GeneralException& exception) {
            EXPECT_EQ(exception.GetErrorCode(), -7003) << c.call;
        }
        EXPECT_EQ(PhaseTitles().back(), c.section) << c.call;
        // A failure closes the progress window once, unlike a cancel, after which two closes are
        // expected.
        EXPECT_EQ(ProgressCloses(), 1) << c.call;
    }
}

// Only a finished run puts its stream in place: a context destroyed without it, normally and not by
// an exception, leaves the old file byte for byte and no temporary file.
TEST_F(ExportRunTest, OnlyAFinishedRunReplacesTheTarget) {
    FillModel(10);
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end: 3 + 1 + 6 + 1 = 11 bytes.
    const std::string old("old\0stream\xff", 11);
    std::ofstream(Folder() / "out.kubro", std::ios::binary) << old;
    {
        auto context = OpenContext();
        // Header and statistics are written by hand and ExportModel is not called, so the context
        // goes away with a stream that was begun but never finished.
        ExportHeader(*context);
        context->writer->WriteStatistics(context->statistics);
    }
    EXPECT_EQ(Written(), std::vector<unsigned char>(old.begin(), old.end()));
    EXPECT_EQ(FolderEntries(), std::set<std::string>{"out.kubro"});
    {
        auto context = OpenContext();
        ExportModel(*context);
        // Read while the context still exists: the file is put in place by ExportModel itself and
        // does not wait for the context's destructor.
        EXPECT_NO_THROW(ReadWritten()); // in place from the end of the run
    }
    EXPECT_NO_THROW(ReadWritten());
    EXPECT_EQ(FolderEntries(), std::set<std::string>{"out.kubro"});
}

TEST_F(ExportRunTest, AStreamThatCannotBeWrittenWholeIsAFailureWhoseCauseReachesTheDebugOutput) {
    FillModel();
    auto context = OpenContext();
    // Set after the context has opened its file, so that opening succeeds and the writing is what
    // fails. The limit ends with this object.
    const testsupport::FileSizeLimit limit(0);
    EXPECT_THROW(ExportModel(*context), GS::GeneralException);
    const std::string& output = Host().Environment().debugOutput;
    const std::size_t line = output.find("Kubro_export:: The export failed: GeneralException: ");
    ASSERT_NE(line, std::string::npos) << output;
    // The search starts at the line found above, so an earlier message with the same cause would
    // not satisfy it.
    EXPECT_NE(output.find("File too large (code -7003)\n", line), std::string::npos) << output;
}

TEST_F(ExportRunTest, TheOffsetShiftsXAndYOnlyWhenAskedForAndGiven) {
    struct Case {
        bool useOffset;
        bool hostFails;
        nlohmann::json secondPoint;
    };
    // The second point lies at x = 1, so with the offset it becomes (1 + 10) * 100 = 1100, and y
    // becomes (0 - 5) * 100 = -500. If the host cannot give the offset, the export still succeeds
    // and the point stays at 100, as if none had been asked for.
    for (const Case& c : {Case{true, false, {1100.0, -500.0, 0.0}}, Case{true, true, {100.0, 0.0, 0.0}},
                          Case{false, false, {100.0, 0.0, 0.0}}}) {
        SetUp();
        SceneModel().locationOffset = {10.0, -5.0};
        AddElement(simhost::kWallType, 1).bodies = {Triangles({0})};
        if (c.hostFails)
            Host().Faults().Fail("database.getLocationOffset", KH_ERR_GENERAL);
        const auto stream =
            ExportStream([&](ExportSettings& settings) { settings.useOffsetCoords = c.useOffset; });
        EXPECT_EQ(stream["points"][1], c.secondPoint) << c.useOffset << c.hostFails;
        EXPECT_EQ(stream["points"][2][2], 50.0); // z never shifts
    }
}

TEST_F(ExportRunTest, LongNamesAreCutInTheHeader) {
    // The name is far longer than the header keeps: of the 2000 letters the first 511 remain, and
    // the export still succeeds.
    fileName = IO::Name((std::string(2000, 'n') + ".kubro").c_str());
    const auto stream = ExportStream();
    EXPECT_EQ(stream["header"]["exportName"], std::string(511, 'n'));
}

TEST_F(ExportRunTest, TheContextRefusesMissingInputsAndReportsAnUnwritableFile) {
    HostSaveParams params;
    EXPECT_THROW(ExportContext(nullptr, &params, 0, IO::Name()), GS::NullPointerException);
    EXPECT_THROW(ExportContext(&model, nullptr, 0, IO::Name()), GS::NullPointerException);
    try {
        OpenContext(0, Folder() / "missing" / "out.kubro");
        ADD_FAILURE() << "a file in a missing folder was opened";
    } catch (const GS::OutOfMemoryException& exception) {
        // The missing folder surfaces as an out-of-memory exception with code -108, so callers
        // cannot tell the cause from the type alone.
        EXPECT_EQ(exception.GetErrorCode(), -108);
    }
    auto context = OpenContext();
    // The pointer is cleared after the deletion because the context is destroyed at the end of the
    // test and must not find a writer that is already gone.
    GS::DeleteObject(context->writer); // as the send run closes the file early
    context->writer = nullptr;
}

} // namespace
