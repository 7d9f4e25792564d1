// The send command: the 3D window and its sight, the export file in "KubroTempFolder" named after
// the project, and the host codes of every way it can end.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ACAPI/ApiErrors.h"
#include "ExportFixture.h"
#include "RecordingDesktop.h"
#include "RecordingShell.h"
#include "ScriptAnswers.h"
#include "StandInCinema4D.h"
#include "StreamReader.h"
#include "TemporaryFolder.h"
#include "frame/SendCommand.h"

namespace {

class SendCommandTest : public testsupport::ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        AddElement(10, 1).bodies.push_back(Triangles({1}));
        simhost::SceneMaterial stone;
        stone.name = "Stone";
        SceneModel().materials = {stone};
        Host().Environment().folders.Set(KH_FOLDER_TEMPORARY, Folder() / "temporary");
        Host().Environment().project.location = Folder() / "projects" / "House.pln";
        // With the path already in the preferences, the send does not have to ask for the program.
        // Deleting the "Kubro" key brings the file dialog back.
        ASSERT_TRUE(
            Host().Preferences().Write(0, "Kubro", "C4D Path", testsupport::InstalledStandIn(true).string()));
        Host().Dialogs().SetAnswerer(&accept);
    }

    std::filesystem::path ExportFolder() const { return Folder() / "temporary" / "KubroTempFolder"; }
    nlohmann::json Sent(const std::string& name) const {
        return streamreader::ReadStream(testsupport::ReadBytes(ExportFolder() / name));
    }
    // Takes the JSON array of answers as text and wraps it in the object that the script reader
    // expects. The script is kept in a member because the host receives only a raw pointer to it.
    void Answer(const std::string& answers) {
        script = std::make_unique<simhost::ScriptAnswers>(
            nlohmann::json::parse(R"({"answers": )" + answers + "}"), "test");
        Host().Dialogs().SetAnswerer(script.get());
    }

    simhost::AcceptAnswers accept;
    std::unique_ptr<simhost::ScriptAnswers> script;
    os::RecordingDesktopScope desktopScope;
    os::RecordingShellScope shellScope;
};

TEST_F(SendCommandTest, TheFloorPlanGivesWayToThe3DWindowWhichStaysAsItIs) {
    for (const int32_t window : {KH_WINDOW_FLOORPLAN, KH_WINDOW_3D}) {
        Host().Environment().currentWindow = {window, 0};
        // The record of window changes is emptied in each round, so the count below belongs to
        // this send alone.
        Host().Environment().windowChanges.clear();
        EXPECT_EQ(SendModelToCinema4D(), NoError);
        const auto& changes = Host().Environment().windowChanges;
        if (window == KH_WINDOW_3D) {
            EXPECT_TRUE(changes.empty());
        } else {
            ASSERT_EQ(changes.size(), 1u);
            EXPECT_EQ(changes[0].typeID, KH_WINDOW_3D);
        }
    }
}

// The file takes the project name without its extension, "House.pln" giving "House.Kubro", while
// the header keeps the full "House.pln".
TEST_F(SendCommandTest, TheFileIsNamedAfterTheProjectAndReusedByTheNextSend) {
    EXPECT_EQ(SendModelToCinema4D(), NoError);
    EXPECT_EQ(Sent("House.Kubro")["header"]["projectName"], "House.pln");
    EXPECT_EQ(Sent("House.Kubro")["header"]["directMode"], true);
    EXPECT_EQ(SendModelToCinema4D(), NoError);
    const auto& starts = desktopScope.desktop.starts;
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].arguments, std::vector<std::string>{(ExportFolder() / "House.Kubro").string()});
    // Two sends leave one file, so the second wrote over the first instead of choosing a new name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ExportFolder()), {}), 1);

    // With no project there is no name to derive, and "ArchiCAD Model" serves both as the file
    // name and in the header.
    Host().Environment().project = {};
    EXPECT_EQ(SendModelToCinema4D(), NoError);
    EXPECT_EQ(Sent("ArchiCAD Model.Kubro")["header"]["projectName"], "ArchiCAD Model");
}

TEST_F(SendCommandTest, AFailingWindowOrSightCallGivesItsCodeWithADebugLineAndABeep) {
    const struct {
        const char* call;
        const char* line;
    } cases[] = {
        {"environment.getCurrentWindow", "Kubro_export:: Cannot get current window\n: "},
        {"environment.changeWindow", "Kubro_export:: Cannot switch to the 3D\n: "},
        {"model.selectSight", "Kubro_export:: Cannot get 3D sight\n: "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.call);
        StartHost({});
        // The new host has none of the fixture's scene, folders or preferences, so the whole
        // set-up is run again. The shell recorder is not renewed by this, which is why its beeps
        // are cleared separately.
        SetUp();
        shellScope.shell.beeps.clear();
        Host().Faults().Fail(test.call, KH_ERR_BADPARS);
        EXPECT_EQ(SendModelToCinema4D(), KH_ERR_BADPARS);
        // The debug text is the line of the failed step followed by the name of the code, so the
        // line break and colon in the table stand before "APIERR_BADPARS".
        EXPECT_NE(Host().Environment().debugOutput.find(std::string(test.line) + "APIERR_BADPARS"),
                  std::string::npos)
            << Host().Environment().debugOutput;
        EXPECT_EQ(shellScope.shell.beeps.size(), 1u);
        // These calls come before the export folder is made, so a failure in them leaves nothing
        // on disk.
        EXPECT_FALSE(std::filesystem::exists(ExportFolder()));
    }
}

TEST_F(SendCommandTest, ACancelOrAMissingTemporaryFolderLeavesNoFile) {
    ASSERT_TRUE(Host().Preferences().DeleteKey(0, "Kubro"));
    // A null answer cancels the dialog that asks for the program. The export folder exists by
    // then, but it must hold no file.
    Answer(R"([{"fileDialog": null}])");
    EXPECT_EQ(SendModelToCinema4D(), APIERR_CANCEL);
    EXPECT_TRUE(std::filesystem::is_directory(ExportFolder()));
    EXPECT_TRUE(std::filesystem::is_empty(ExportFolder()));

    ASSERT_TRUE(
        Host().Preferences().Write(0, "Kubro", "C4D Path", testsupport::InstalledStandIn(true).string()));
    Host().Dialogs().SetAnswerer(&accept);
    // The program path is valid again here, so the cancel now comes from the progress and not from
    // the file dialog.
    Host().Progress().RequestCancel();
    EXPECT_EQ(SendModelToCinema4D(), APIERR_CANCEL);
    EXPECT_TRUE(std::filesystem::is_empty(ExportFolder()));
    EXPECT_TRUE(desktopScope.desktop.starts.empty());

    Host().Environment().folders.Set(KH_FOLDER_TEMPORARY, {});
    EXPECT_EQ(SendModelToCinema4D(), APIERR_GENERAL);
}

TEST_F(SendCommandTest, ACancelledSendKeepsThePreviousExportWhole) {
    ASSERT_EQ(SendModelToCinema4D(), NoError);
    const auto previous = testsupport::ReadBytes(ExportFolder() / "House.Kubro");
    // Emptying the scene would make a second export differ from the first. Equal bytes afterwards
    // therefore show that the old file was kept, not that it was rewritten with the same content.
    SceneModel().elements.clear();
    Host().Progress().RequestCancel();
    EXPECT_EQ(SendModelToCinema4D(), APIERR_CANCEL);
    EXPECT_EQ(testsupport::ReadBytes(ExportFolder() / "House.Kubro"), previous);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ExportFolder()), {}), 1);
    // The single start is that of the first send; the cancelled one must not open the old file
    // again.
    EXPECT_EQ(desktopScope.desktop.starts.size(), 1u);
}

} // namespace
