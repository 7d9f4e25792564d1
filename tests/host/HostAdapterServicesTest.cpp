// The host services behind the adapter's forwards: progress, windows, folders, project, registration.
#include <cstdlib>

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "TemporaryFolder.h"
#include "host/HostAdapter.h"

namespace {

using simhost::ProgressEvent;
using Kind = simhost::ProgressEvent::Kind;

class HostAdapterServicesTest : public testsupport::HostFixture {};

TEST_F(HostAdapterServicesTest, ProgressWindowRecordsEveryCallAndCancelsAtTheChosenPoll) {
    // Polls count from 1, so the first answers no and the second yes.
    Host().Progress().CancelAtPoll(2);
    const GS::UniString title("Saving Kubro File");
    const GS::UniString phase("Writing Layers");
    ProgressInit(&title, 17, nullptr);
    ProgressNextPhase(&phase, 3, nullptr);
    ProgressSetValue(1);
    const bool first = ProgressIsCanceled();
    ProgressSetValue(2);
    const bool second = ProgressIsCanceled();
    ProgressClose();

    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // The events must match in order. Polls are recorded too, with their answer in the last
    // column, and carry neither text nor number.
    const std::vector<ProgressEvent> expected = {
        {Kind::Init, "Saving Kubro File", 17, false},
        {Kind::Phase, "Writing Layers", 3, false},
        {Kind::Value, "", 1, false},
        {Kind::CancelPoll, "", 0, false},
        {Kind::Value, "", 2, false},
        {Kind::CancelPoll, "", 0, true},
        {Kind::Close, "", 0, false},
    };
    EXPECT_EQ(Host().Progress().Events(), expected);
    EXPECT_FALSE(Host().Progress().IsOpen());
}

TEST_F(HostAdapterServicesTest, ProgressPollThatTheHostCannotAnswerIsNoCancel) {
    // The cancel is already requested when the poll fails, and still the answer is no: a failing
    // host call lets the export run on. Once the fault is cleared, the same request is seen.
    Host().Progress().RequestCancel();
    Host().Faults().Fail("progress.isCanceled", KH_ERR_GENERAL);
    EXPECT_FALSE(ProgressIsCanceled());
    Host().Faults().Clear();
    EXPECT_TRUE(ProgressIsCanceled());
}

TEST_F(HostAdapterServicesTest, WindowChangeMakesThe3DWindowCurrent) {
    API_WindowInfo window{};
    ASSERT_EQ(GetCurrentWindow(&window), NoError);
    // A fresh host shows the floor plan.
    EXPECT_EQ(window.typeID, APIWind_FloorPlanID);
    API_WindowInfo threeD{};
    threeD.typeID = APIWind_3DModelID;
    ASSERT_EQ(ChangeWindow(&threeD), NoError);
    ASSERT_EQ(GetCurrentWindow(&window), NoError);
    EXPECT_EQ(window.typeID, APIWind_3DModelID);
    // Only the change is recorded; asking for the current window leaves no entry.
    EXPECT_EQ(Host().Environment().windowChanges.size(), 1u);

    Host().Faults().Fail("environment.getCurrentWindow", KH_ERR_BADPARS);
    EXPECT_EQ(GetCurrentWindow(&window), KH_ERR_BADPARS);
}

TEST_F(HostAdapterServicesTest, SpecialFoldersLieUnderTheXdgFoldersUnlessSet) {
    testsupport::TemporaryFolder xdg;
    const char* savedCache = std::getenv("XDG_CACHE_HOME");
    // Copied before setenv, because the pointer from getenv may no longer be valid once the
    // variable changes.
    const std::string previousCache = savedCache != nullptr ? savedCache : "";
    ::setenv("XDG_CACHE_HOME", xdg.Path().c_str(), 1);

    API_SpecFolderID temporary = API_TemporaryFolderInLocalProfile;
    IO::Location location;
    // The result is only kept here and checked after the variable is restored. An assertion in
    // between could leave the test early, with later tests still pointed at this temporary folder.
    const GSErrCode result = GetSpecialFolder(&temporary, &location);
    if (savedCache != nullptr)
        ::setenv("XDG_CACHE_HOME", previousCache.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
    ASSERT_EQ(result, NoError);
    EXPECT_EQ(location.ToNativePath(), xdg.Path() / "kubro-host" / "temporary");
    // The lookup also creates the folder, so a caller can write into it at once.
    EXPECT_TRUE(std::filesystem::is_directory(location.ToNativePath()));

    // A folder set in the environment is given back as it is, without the XDG path.
    Host().Environment().folders.Set(API_ApplicationFolder, Folder() / "application" / "Kubro");
    API_SpecFolderID application = API_ApplicationFolder;
    ASSERT_EQ(GetSpecialFolder(&application, &location), NoError);
    EXPECT_EQ(location.ToNativePath(), Folder() / "application" / "Kubro");

    API_SpecFolderID unknown = 99;
    EXPECT_NE(GetSpecialFolder(&unknown, &location), NoError);
    // A failed lookup leaves the location from the earlier call in place, so callers have to check
    // the error and not the location.
    EXPECT_EQ(location.ToNativePath(), Folder() / "application" / "Kubro");
}

TEST_F(HostAdapterServicesTest, ProjectInfoGivesTheProjectsLocations) {
    API_ProjectInfo info{};
    ASSERT_EQ(GetProjectInfo(&info), NoError);
    // A project without a location counts as untitled and gives an empty path.
    EXPECT_EQ(info.untitled, 1);
    EXPECT_STREQ(info.location, "");

    Host().Environment().project.location = Folder() / "House.pln";
    // Emptied so that nothing from the untitled project can pass for the second result.
    info = API_ProjectInfo{};
    ASSERT_EQ(GetProjectInfo(&info), NoError);
    EXPECT_EQ(info.untitled, 0);
    EXPECT_EQ(info.teamwork, 0);
    EXPECT_EQ(std::filesystem::path(info.location), Folder() / "House.pln");
}

// The handlers are plain functions with no context argument, so they record into these globals.
// They outlive a test, which is why the test empties them before it registers anything.
std::vector<std::string> saves;
std::vector<std::pair<Int16, Int32>> choices;

GSErrCode RecordSave(const HostSaveParams* params) {
    saves.push_back(params->fileLoc->ToNativePath().string() + " | " +
                    params->saveFileIOName->ToString().ToCStr().Get());
    return NoError;
}

GSErrCode RecordMenu(const API_MenuParams* params) {
    choices.emplace_back(params->menuResID, params->itemIndex);
    // An error on purpose: it lets the test see that the handler's own result travels back through
    // ChooseMenuItem.
    return KH_ERR_CANCEL;
}

TEST_F(HostAdapterServicesTest, RegistrationReachesTheHostAndItsHandlersReachTheAddOn) {
    saves.clear();
    choices.clear();
    ASSERT_EQ(RegisterFileType(1, 0x00515856, 0x47534143, "Kubro", 0, 32000, 1, 16), NoError);
    ASSERT_EQ(RegisterMenu(32510, 32520, 1, 4), NoError);
    ASSERT_EQ(InstallFileTypeHandler3D(1, RecordSave), NoError);
    ASSERT_EQ(InstallMenuHandler(32510, RecordMenu), NoError);

    const simhost::Registrations& registered = Host().Registered();
    ASSERT_EQ(registered.fileTypes.size(), 1u);
    EXPECT_EQ(registered.fileTypes[0].fileType, 0x00515856u);
    EXPECT_EQ(registered.fileTypes[0].extension, "Kubro");
    // The description, the menu items and the prompts are not arguments of the calls above, which
    // carry only numbers for them; registration has to look the texts up.
    EXPECT_EQ(registered.fileTypes[0].description, "Kubro exporter");
    EXPECT_EQ(registered.fileTypes[0].methodFlags, 16);
    ASSERT_EQ(registered.menus.size(), 1u);
    EXPECT_EQ(registered.menus[0].items.size(), 7u);
    EXPECT_EQ(registered.menus[0].items[1], "Send 3D to CINEMA 4D^E3^32601");
    EXPECT_EQ(registered.menus[0].prompts.size(), 5u);
    EXPECT_EQ(registered.menus[0].flags, 4);

    // The handler gets the full path and the bare file name, which RecordSave joins with " | ".
    EXPECT_EQ(registered.Save3D(1, Folder() / "House.Kubro"), NoError);
    EXPECT_EQ(saves, std::vector<std::string>{(Folder() / "House.Kubro").string() + " | House.Kubro"});
    // The handler was installed for type 1 only, so a save of type 2 is not supported and reaches
    // no handler.
    EXPECT_EQ(registered.Save3D(2, Folder() / "Other.Kubro"), KH_ERR_NOTSUPPORTED);
    EXPECT_EQ(registered.ChooseMenuItem(32510, 4), KH_ERR_CANCEL);
    EXPECT_EQ(choices, (std::vector<std::pair<Int16, Int32>>{{32510, 4}}));
}

TEST_F(HostAdapterServicesTest, FailedInstallationLeavesNoHandler) {
    Host().Faults().Fail("registration.installFileTypeHandler3D", KH_ERR_GENERAL);
    EXPECT_EQ(InstallFileTypeHandler3D(1, RecordSave), KH_ERR_GENERAL);
    // The same answer as for a type that never had a handler: the refused installation kept
    // nothing.
    EXPECT_EQ(Host().Registered().Save3D(1, Folder() / "House.Kubro"), KH_ERR_NOTSUPPORTED);
}

} // namespace
