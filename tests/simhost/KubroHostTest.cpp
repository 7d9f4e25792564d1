// kubro-host on the real deliverables: the Save As through the add-on's own entry functions, handler,
// settings dialog and export, answered from scripts; its exit statuses and failure lines.
#include <fstream>

#include <gtest/gtest.h>

#include "RunProgram.h"
#include "StreamReader.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::ProgramResult;

// Runs the built kubro-host as a user would, with a preferences file in a temporary folder, and
// checks its exit status, its output and the stream it writes. Dialogs are answered by a script,
// given with --answers, or accepted as they stand with --accept. A test builds the arguments, Host
// runs the program, and Stream reads the saved file back as JSON. Runs within one test share the
// preferences, so an earlier run can affect a later one.
class KubroHostTest : public ::testing::Test {
protected:
    ProgramResult Host(std::vector<std::string> arguments) {
        // The program and its --prefs option go before the arguments of the test, because the
        // command and its own arguments have to come last.
        arguments.insert(arguments.begin(),
                         {testsupport::BuiltProgram("simhost/kubro-host"), "--prefs", Path("prefs.json")});
        return testsupport::RunProgram(arguments);
    }

    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

    std::string WriteAnswers(const std::string& json) {
        const std::string path = Path("answers.json");
        std::ofstream(path) << json;
        return path;
    }

    // Reads the file as raw bytes, in binary mode, and leaves the decoding to ReadStream. Check
    // the exit status before calling this: a file that was never written reads as no bytes at all.
    nlohmann::json Stream(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        return streamreader::ReadStream(bytes);
    }

    testsupport::TemporaryFolder folder;
};

TEST_F(KubroHostTest, SaveAsWritesEverySectionThroughEachGenerationsDeliverable) {
    const std::string answers = std::string(KUBRO_SOURCE_DIR) + "/simhost/answers/every-section.json";
    for (const int generation : {21, 24, 29}) {
        SCOPED_TRACE(generation);
        // All generations save to the same sample.kubro, each over the last. The generation in the
        // header therefore also shows that the file comes from this run and not from the one
        // before.
        const ProgramResult run = Host({"--generation", std::to_string(generation), "--sample", "--answers",
                                        answers, "save-as", Path("sample.kubro")});
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        const nlohmann::json stream = Stream("sample.kubro");
        EXPECT_EQ(stream["header"]["hostGeneration"], generation);
        EXPECT_EQ(stream["header"]["projectName"], "ArchiCAD Model");
        EXPECT_FALSE(stream["lights"].empty());
        EXPECT_FALSE(stream["cameras"].empty());
        EXPECT_FALSE(stream["shadersCinema4D"].empty());
    }
}

TEST_F(KubroHostTest, AcceptKeepsTheStoredSettingsAndTheSceneFileNamesTheProject) {
    const std::string scene = Path("house.json");
    // The smallest useful scene: one element with one triangle, and no materials, layers or
    // lights.
    std::ofstream(scene) << R"({"elements": [{"type": 1, "bodies": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]],
                               "polygons": [{"vertices": [1, 2, 3]}]}]}]})";
    const ProgramResult run = Host({"--scene", scene, "--accept", "save-as", Path("house.kubro")});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const nlohmann::json stream = Stream("house.kubro");
    // The project takes the file name of the scene with its extension, but without its folder.
    EXPECT_EQ(stream["header"]["projectName"], "house.json");
    EXPECT_TRUE(stream["lights"].empty());
}

TEST_F(KubroHostTest, ExitStatusesAndFailureLines) {
    // The same script, a click on item 2 of dialog 32505, ends with 1 under settings but with 2
    // under save-as, where it counts as cancelled. Status 64 covers wrong command lines as well as
    // scripts that do not fit the dialogs, and 1 the other failures.
    const struct {
        std::vector<std::string> arguments;
        std::string answers;
        int status;
        std::string line;
    } cases[] = {
        {{"describe"}, "", 0, "Kubro File Exporter"},
        {{"--accept", "settings"}, "", 0, ""},
        {{"--accept", "menu", "2"}, "", 0, ""},
        {{"--answers", "ANSWERS", "settings"},
         R"({"answers": [{"dialog": 32505, "actions": [{"click": 2}]}]})",
         1,
         "kubro-host: settings failed: APIERR_GENERAL (0x81060001)"},
        {{"--answers", "ANSWERS", "save-as", "OUT"},
         R"({"answers": [{"dialog": 32505, "actions": [{"click": 2}]}]})",
         2,
         "cancelled: APIERR_CANCEL (0x81060003)"},
        {{"--answers", "ANSWERS", "settings"},
         R"({"answers": [{"dialog": 32505, "actions": [{"set": 18, "value": 5}]}]})",
         64,
         "answers.json: /answers/0/actions/0: dialog 32505, item 18 (real edit): the item is disabled"},
        {{"--answers", "ANSWERS", "settings"},
         R"({"answers": []})",
         64,
         "no answer is left for dialog 32505"},
        {{"save-as"}, "", 64, "FILE is required"},
        {{"--generation", "30", "describe"}, "", 64, "--generation"},
        {{"--sample", "--scene", "x.json", "describe"}, "", 64, "--scene"},
        {{"--addon", "/dev/null", "describe"}, "", 1, "cannot load the add-on"},
        {{"--accept", "save-as", "DIR"}, "", 1, ": not a regular file"},
        {{"--accept", "save-as", "/nonexistent/folder/out.kubro"},
         "",
         1,
         "kubro-host: save-as /nonexistent/folder/out.kubro failed: APIERR_GENERAL"},
    };
    for (const auto& testCase : cases) {
        std::vector<std::string> arguments = testCase.arguments;
        // Paths in the temporary folder are known only at run time, so the table holds the words
        // ANSWERS, OUT and DIR in their place. The script is written to disk only for cases that
        // name ANSWERS. The loop changes a copy, since the table is constant.
        for (std::string& argument : arguments) {
            if (argument == "ANSWERS")
                argument = WriteAnswers(testCase.answers);
            else if (argument == "OUT")
                argument = Path("out.kubro");
            else if (argument == "DIR")
                argument = folder.Path().string();
        }
        // The last argument names the case in a failure: the command, or the path that was to be
        // saved.
        SCOPED_TRACE(arguments.back());
        const ProgramResult run = Host(arguments);
        EXPECT_EQ(run.exitStatus, testCase.status) << run.output;
        EXPECT_NE(run.output.find(testCase.line), std::string::npos) << run.output;
    }
}

TEST_F(KubroHostTest, HelpOnEveryCommand) {
    for (const char* command : {"describe", "save-as", "settings", "menu"}) {
        // Help must win over the check for required arguments: save-as without a file ends with
        // 64, yet with --help it ends with 0.
        const ProgramResult run = Host({command, "--help"});
        EXPECT_EQ(run.exitStatus, 0) << command;
        EXPECT_NE(run.output.find("Usage"), std::string::npos) << run.output;
    }
}

} // namespace
