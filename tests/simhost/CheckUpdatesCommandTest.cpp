// kubro-host check-updates on the real deliverable against the loopback HTTPS server: the three
// outcomes that the user can see. The update dialog's links are tested in-process (UpdateCheckTest).
#include <fstream>

#include <gtest/gtest.h>

#include "EnvironmentVariableScope.h"
#include "LoopbackWebServer.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace {

// Runs the built kubro-host with the check-updates command while a local web server plays the
// maker's site. Each case sets the server's reply for this path, hands the program a script of
// dialog answers, and checks the exit status and the printed alert. Environment variables lead the
// program to the server, its certificate and a temporary data folder, so they must be in place
// before the program starts.
const char* const versionFilePath = "/files/updates/KUBRO_exporter_for_ArchiCAD_version.ini";

class CheckUpdatesCommandTest : public ::testing::Test {
protected:
    // The answers file is written anew for each run, while prefs.json and the data folder stay the
    // same through the cases of a test.
    testsupport::ProgramResult CheckUpdates(const std::string& answers) {
        const std::string file = (folder.Path() / "answers.json").string();
        std::ofstream(file) << answers;
        return testsupport::RunProgram({testsupport::BuiltProgram("simhost/kubro-host"), "--prefs",
                                        (folder.Path() / "prefs.json").string(), "--answers", file,
                                        "check-updates"});
    }

    // The order of these members matters: the scopes below take their values from the folder and
    // the server, so both must be built first. Destruction runs backwards, so the variables are
    // restored before the server and the folder go.
    testsupport::TemporaryFolder folder;
    testsupport::LoopbackWebServer server;
    testsupport::EnvironmentVariableScope site{"KUBRO_MAKER_SITE", server.Address()};
    testsupport::EnvironmentVariableScope authorities{"KUBRO_CA_FILE", server.CertificateFile().string()};
    testsupport::EnvironmentVariableScope data{"XDG_DATA_HOME", folder.Path().string()};
};

TEST_F(CheckUpdatesCommandTest, EachOutcomeAsTheUserSeesIt) {
    const std::string newer =
        "version=2.63\r\ndate=2024-06-01\r\ndownloadWin=https://downloads.example.com/k.zip\r\n";
    const std::string closeTheDialog = R"({"answers": [{"dialog": 32550, "actions": [{"click": 2}]}]})";
    // The last two cases get the same reply and differ only in the script: with a click for dialog
    // 32550 the run ends with 0, without one it ends with 64.
    const struct {
        testsupport::WebReply reply;
        std::string answers;
        int status;
        std::string line; // empty: no alert at all
    } cases[] = {
        {{.body = "name=Kubro Exporter\r\nversion=2.62\r\n"},
         R"({"answers": []})",
         0,
         "alert: Kubro Exporter: No update available\n"},
        {{.status = 404},
         R"({"answers": []})",
         0,
         "alert: Kubro Exporter: The connection is not available\n"},
        {{.body = newer}, closeTheDialog, 0, ""},
        // The update dialog is what asks for an answer.
        {{.body = newer}, R"({"answers": []})", 64, "no answer is left for dialog 32550"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.reply.body);
        server.Serve(versionFilePath, testCase.reply);
        const testsupport::ProgramResult run = CheckUpdates(testCase.answers);
        EXPECT_EQ(run.exitStatus, testCase.status) << run.output;
        if (testCase.line.empty())
            EXPECT_EQ(run.output.find("alert:"), std::string::npos) << run.output;
        else
            EXPECT_NE(run.output.find(testCase.line), std::string::npos) << run.output;
    }
    // The version file must have been stored under XDG_DATA_HOME, which the fixture points at the
    // temporary folder.
    EXPECT_TRUE(
        std::filesystem::exists(folder.Path() / "kubro-host" / "KUBRO_exporter_for_ArchiCAD_version.ini"));
}

} // namespace
