// kubro-host send and forget-c4d on the real deliverable, with the stand-in Cinema 4D: what it was
// started with, the stream it got, the notices as their preferences say.
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "RunProgram.h"
#include "StandInCinema4D.h"
#include "StreamReader.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::ProgramResult;

class SendToCinemaHostTest : public ::testing::Test {
protected:
    // ExportFile() builds its path below this folder, so the two must change together.
    void SetUp() override { ::setenv("XDG_CACHE_HOME", Path("cache").c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_CACHE_HOME"); }

    ProgramResult Host(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {testsupport::BuiltProgram("simhost/kubro-host"), "--prefs",
                                             Path("prefs.json"), "--sample"});
        return testsupport::RunProgram(arguments);
    }
    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }
    // Each call overwrites the same file, so answers must be used up by a run before the next
    // call. The unnamed stream closes at the end of its statement, which puts the text on disk
    // before the path is handed out.
    std::string Answers(const std::string& json) {
        std::ofstream(Path("answers.json")) << json;
        return Path("answers.json");
    }
    // Reads the file afresh, so it shows what the last finished run stored. A missing key comes
    // back as null instead of failing, so tests for absence use contains().
    nlohmann::json Preferences() {
        std::ifstream in(Path("prefs.json"));
        return nlohmann::json::parse(in)["domain 0"]["Kubro"];
    }
    std::filesystem::path ExportFile() const {
        return folder.Path() / "cache" / "kubro-host" / "temporary" / "KubroTempFolder" /
               "ArchiCAD Model.Kubro";
    }

    testsupport::TemporaryFolder folder;
    // Declared after `folder`, because members are initialised in order of declaration and this
    // one needs the folder's path.
    testsupport::StandInRecords records{folder.Path() / "records"};
};

TEST_F(SendToCinemaHostTest, TheChosenCinemaGetsTheStreamAndIsRememberedUntilForgotten) {
    const std::string withoutImporter = testsupport::InstalledStandIn(false).string();
    // In dialog 32560 item 4 is set to 1 before the click, and that ends up as "Not Show Finish
    // dialog" true. Dialog 32570 is only clicked, so its own preference is stored as false.
    const ProgramResult first = Host({"--answers", Answers(R"({"answers": [
        {"fileDialog": ")" + withoutImporter + R"("},
        {"dialog": 32560, "actions": [{"set": 4, "value": 1}, {"click": 1}]},
        {"dialog": 32570, "actions": [{"click": 1}]}]})"),
                                      "send", "--window", "plan"});
    ASSERT_EQ(first.exitStatus, 0) << first.output;
    const auto starts = records.WaitForStarts(1);
    // Stops the test here on a missing start, since starts[0] below would read past the end.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].arguments, std::vector<std::string>{ExportFile().string()});
    const nlohmann::json stream = streamreader::ReadStream(testsupport::ReadBytes(ExportFile()));
    EXPECT_EQ(stream["header"]["projectName"], "ArchiCAD Model");
    EXPECT_FALSE(stream["elements"].empty());
    EXPECT_EQ(Preferences()["C4D Path"], withoutImporter);
    EXPECT_EQ(Preferences()["Not Show Finish dialog"], true);
    EXPECT_EQ(Preferences()["Not Show Direct dialog"], false);

    // Remembered, and the finish notice switched off: only the importer notice comes.
    const ProgramResult second =
        Host({"--answers", Answers(R"({"answers": [{"dialog": 32570, "actions": [{"click": 1}]}]})"), "send",
              "--window", "3d"});
    ASSERT_EQ(second.exitStatus, 0) << second.output;
    // The records add up over the test: one start from the first send and one from this one.
    EXPECT_EQ(records.WaitForStarts(2).size(), 2u);

    // Taken before the cancelled send, so that the comparison below shows any change that send
    // makes to the file.
    const auto sent = testsupport::ReadBytes(ExportFile());
    ASSERT_EQ(Host({"forget-c4d"}).exitStatus, 0);
    EXPECT_FALSE(Preferences().contains("C4D Path"));
    const ProgramResult asked = Host({"--accept", "send"}); // --accept cancels the file dialog
    EXPECT_EQ(asked.exitStatus, 2) << asked.output;
    EXPECT_EQ(testsupport::ReadBytes(ExportFile()), sent); // the last export stays whole
    // Still the two earlier starts: the cancelled send added none.
    EXPECT_EQ(records.WaitForStarts(0).size(), 2u);
}

TEST_F(SendToCinemaHostTest, WithTheImporterInstalledOnlyTheFinishNoticeIsShown) {
    ASSERT_EQ(
        Host({"--answers",
              Answers(R"({"answers": [{"fileDialog": ")" + testsupport::InstalledStandIn(true).string() +
                      R"("}, {"dialog": 32560, "actions": [{"click": 1}]}]})"),
              "send"})
            .exitStatus,
        0);
    EXPECT_EQ(records.WaitForStarts(1).size(), 1u);
    EXPECT_EQ(Preferences()["Not Show Finish dialog"], false);
    // The importer notice did not come up, so its preference was never written; comparing with
    // false would not tell that apart from a stored answer.
    EXPECT_FALSE(Preferences().contains("Not Show Direct dialog"));
}

// Two processes update one file at the same time. If one wrote back a stale copy, either the path
// stored by send or the unit stored by settings would be lost, so both are checked after each of
// ten rounds.
TEST_F(SendToCinemaHostTest, ASendAndASettingsAtOnceOnOnePreferenceFileKeepBothValues) {
    const std::string cinema = testsupport::InstalledStandIn(true).string();
    const std::string answers = Answers(R"({"answers": [{"fileDialog": ")" + cinema +
                                        R"("}, {"dialog": 32560, "actions": [{"click": 1}]}]})");
    for (std::size_t pair = 1; pair <= 10; ++pair) {
        SCOPED_TRACE(pair);
        // Without this, values left by the previous round would satisfy the checks even if this
        // round lost one.
        std::filesystem::remove(Path("prefs.json"));
        ProgramResult send;
        ProgramResult settings;
        std::thread sending([&] { send = Host({"--answers", answers, "send"}); });
        std::thread storing([&] { settings = Host({"--accept", "settings"}); });
        // Both results are written by the threads, so they may be read only after the joins.
        sending.join();
        storing.join();
        ASSERT_EQ(send.exitStatus, 0) << send.output;
        ASSERT_EQ(settings.exitStatus, 0) << settings.output;
        // The records are not cleared between rounds: round 3 expects three starts in all, one per
        // send.
        EXPECT_EQ(records.WaitForStarts(pair).size(), pair);
        EXPECT_EQ(Preferences()["C4D Path"], cinema);
        EXPECT_EQ(Preferences()["Export Unit"], 2);
    }
}

TEST_F(SendToCinemaHostTest, OnlyThePlanOrThe3DWindowCanBeCurrentBeforeASend) {
    const ProgramResult run = Host({"send", "--window", "section"});
    EXPECT_EQ(run.exitStatus, 64);
    EXPECT_NE(run.output.find("--window"), std::string::npos) << run.output;
}

} // namespace
