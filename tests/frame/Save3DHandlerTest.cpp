// The 3D save handler: its three results, with and without an attribute reader, and what a
// finished or unfinished Save As leaves at the target.
#include <fstream>

#include <gtest/gtest.h>

#include "ACAPI/ApiErrors.h"
#include "DialogUser.h"
#include "HostFixture.h"
#include "StreamReader.h"
#include "frame/Save3DHandler.h"
#include "scene/SampleBuilding.h"
#include "ui/SettingsDialogItems.h"

namespace {

// Fixture whose defaults let a save succeed: a sample building as the scene and a user who presses
// OK. A test changes the host, `user.act` or `target` first and then calls `Save()`. `target` is
// initialised from `Folder()`, which works because the base fixture is constructed before the
// members.
class Save3DHandlerTest : public testsupport::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Host().GetScene() = simhost::SampleBuilding();
        // The host is given a pointer to `user`, so a test can change the answer by assigning
        // `user.act` without registering the answerer again.
        Host().Dialogs().SetAnswerer(&user);
        user.act = [](simhost::DialogSession& dialog) { dialog.Click(SettingsItem::Ok); };
    }

    // The location and name are locals that the parameters only point to, so they are valid just
    // for the duration of this one call.
    GSErrCode Save() {
        IO::Location location(target);
        IO::Name name("Tower.kubro");
        const HostSaveParams params{0, 1, &location, &name};
        return Save3DHandler(&params);
    }

    // A missing file gives an empty string, because the stream fails to open and its iterator
    // equals the end at once. An absent target therefore has to be told from an empty one with
    // `exists`.
    std::string Bytes() const {
        std::ifstream in(target, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    testsupport::DialogUser user;
    std::filesystem::path target = Folder() / "Tower.kubro";
};

TEST_F(Save3DHandlerTest, ASaveWritesTheWholeStreamWithTheProjectsName) {
    for (const bool reader : {true, false}) {
        SCOPED_TRACE(reader);
        // The host is not restarted between the two rounds, so the round with a working reader
        // comes first, before the fault is set.
        if (!reader)
            Host().Faults().Fail("model.getAttributeReader", KH_ERR_GENERAL);
        Host().Environment().project.location = "/projects/Tower.pln";
        EXPECT_EQ(Save(), NoError);
        const std::string bytes = Bytes();
        const nlohmann::json stream =
            streamreader::ReadStream(std::vector<unsigned char>(bytes.begin(), bytes.end()));
        // The name in the header is the last part of the project's location, not the "Tower.kubro"
        // that the file is saved under.
        EXPECT_EQ(stream["header"]["projectName"], "Tower.pln");
        EXPECT_EQ(stream["header"]["directMode"], false);
        EXPECT_GT(stream["elements"].size(), 0u);
    }
}

TEST_F(Save3DHandlerTest, ACancelOrAFailureGivesItsCode) {
    const struct {
        const char* what;
        std::function<void(simhost::HostLibrary&, testsupport::DialogUser&)> arrange;
        GSErrCode result;
    } cases[] = {
        {"dialog cancelled",
         [](simhost::HostLibrary&, testsupport::DialogUser& user) {
             user.act = [](simhost::DialogSession& dialog) { dialog.Click(SettingsItem::Cancel); };
         },
         APIERR_CANCEL},
        {"progress cancelled",
         [](simhost::HostLibrary& host, testsupport::DialogUser&) { host.Progress().CancelAtPoll(3); },
         APIERR_CANCEL},
        {"settings not stored",
         [](simhost::HostLibrary& host, testsupport::DialogUser&) {
             host.Faults().Fail("preferences.writeInt", KH_ERR_GENERAL, "Export Unit");
         },
         APIERR_GENERAL},
        {"model unreadable",
         [](simhost::HostLibrary& host, testsupport::DialogUser&) {
             host.Faults().Fail("model.getElement", KH_ERR_GENERAL, "3");
         },
         APIERR_GENERAL},
    };
    for (const auto& testCase : cases) {
        for (const bool reader : {true, false}) {
            for (const bool existing : {false, true}) {
                SCOPED_TRACE(std::string(testCase.what) + (reader ? " with a reader" : " without a reader") +
                             (existing ? ", over a file" : ""));
                // A new host begins each combination, so the scene and the answerer have to be set
                // again. `user` belongs to the fixture and outlives the host, so its action is
                // reset too; otherwise the Cancel click of the first case would carry over into
                // the later ones.
                StartHost({});
                Host().GetScene() = simhost::SampleBuilding();
                Host().Dialogs().SetAnswerer(&user);
                user.act = [](simhost::DialogSession& dialog) { dialog.Click(SettingsItem::Ok); };
                if (!reader)
                    Host().Faults().Fail("model.getAttributeReader", KH_ERR_GENERAL);
                // The round over an existing file leaves that file behind, and the next round
                // without one needs it gone. Removing a file that does not exist is no error.
                std::filesystem::remove(target);
                if (existing)
                    std::ofstream(target) << "the previous stream";
                // Arranging comes after the defaults, so that a case can replace the OK click or
                // add its fault.
                testCase.arrange(Host(), user);
                EXPECT_EQ(Save(), testCase.result);
                // The target is as it was, and no temporary file is left beside it.
                EXPECT_EQ(std::filesystem::exists(target), existing);
                EXPECT_EQ(Bytes(), existing ? "the previous stream" : "");
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), existing ? 1 : 0);
            }
        }
    }
}

TEST_F(Save3DHandlerTest, ACancelAtAnyPollLeavesTheOldFileAndNoTemporaryFile) {
    ASSERT_EQ(Save(), NoError);
    // A complete save tells how many times progress is polled, and that number bounds the loop, so
    // a cancel is tried at each poll of the same export. The minimum of 10 keeps the loop from
    // passing with next to nothing tried.
    const int polls = Host().Progress().Polls();
    ASSERT_GT(polls, 10);
    for (int poll = 1; poll <= polls; ++poll) {
        SCOPED_TRACE(poll);
        StartHost({});
        Host().GetScene() = simhost::SampleBuilding();
        Host().Dialogs().SetAnswerer(&user);
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // the save starts.
        std::ofstream(target) << "the previous stream";
        Host().Progress().CancelAtPoll(poll);
        EXPECT_EQ(Save(), APIERR_CANCEL);
        EXPECT_EQ(Bytes(), "the previous stream");
        // The one entry is the target itself; a temporary file left behind would make it two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
    }
}

TEST_F(Save3DHandlerTest, ATargetFolderThatCannotBeWrittenIsAGeneralFailure) {
    // The folder "missing" is never created, so nothing can be written at the target or beside it.
    target = Folder() / "missing" / "Tower.kubro";
    EXPECT_EQ(Save(), APIERR_GENERAL);
}

} // namespace
