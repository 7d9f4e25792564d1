// The entry functions and the menu handler against the in-process host: what they register and
// install, the failures of registration, and the commands of the menu.
#include <gtest/gtest.h>

#include "ACAPI/ApiErrors.h"
#include "DialogUser.h"
#include "HostFixture.h"
#include "frame/EntryFunctions.h"
#include "frame/MenuCommands.h"
#include "frame/ProjectFileName.h"
#include "ui/SettingsDialogItems.h"

namespace {

// The scripted user answers dialogs only in a test that hands it to the host with SetAnswerer; the
// other tests leave it unused.
class EntryFunctionsTest : public testsupport::HostFixture {
protected:
    testsupport::DialogUser user;
};

TEST_F(EntryFunctionsTest, DescribeFillsTheNameAndDescriptionFromTheResources) {
    KHAddOnDescription description{};
    EXPECT_EQ(DescribeAddOn(&description), 1);
    EXPECT_STREQ(description.name, "Kubro File Exporter");
    // A search from the back that may start no later than position 0 can match only at the
    // beginning, so the result 0 means that the description starts with this text. What follows it
    // is left open.
    EXPECT_EQ(std::string(description.description).rfind("Kubro Exporter\nExports the 3D model", 0), 0u);
}

TEST_F(EntryFunctionsTest, RegisterAndInitializeGiveTheHostTheFileTypeMenuAndHandlers) {
    // RegisterAddOn supplies the file type and the menu, and Initialize the two handlers, so both
    // have to run before the records are read.
    EXPECT_EQ(RegisterAddOn(), NoError);
    EXPECT_EQ(Initialize(), NoError);
    const simhost::Registrations& registered = Host().Registered();
    ASSERT_EQ(registered.fileTypes.size(), 1u);
    const simhost::FileTypeRecord& type = registered.fileTypes[0];
    EXPECT_EQ(type.refCon, 1);
    EXPECT_EQ(type.fileType, 0x00515856u);
    EXPECT_EQ(type.creator, 0x47534143u);
    EXPECT_EQ(type.extension, "Kubro");
    EXPECT_EQ(type.methodFlags, 16);
    EXPECT_EQ(type.description, "Kubro exporter");
    ASSERT_EQ(registered.menus.size(), 1u);
    EXPECT_EQ(registered.menus[0].menuStrResID, 32510);
    EXPECT_EQ(registered.menus[0].promptStrResID, 32520);
    EXPECT_EQ(registered.menus[0].position, 1);
    EXPECT_EQ(registered.menus[0].flags, 4);
    EXPECT_EQ(registered.menus[0].items.size(), 7u);
    EXPECT_TRUE(registered.save3DHandlers.contains(1));
    EXPECT_TRUE(registered.menuHandlers.contains(32510));
    EXPECT_EQ(ReleaseAddOn(), NoError);
}

TEST_F(EntryFunctionsTest, AFailedStepReturnsItsCodeAndSkipsTheNext) {
    // The file type is registered before the menu. With the first step failing, an empty menu list
    // proves that the function returned at once and did not merely pass the code on.
    Host().Faults().Fail("registration.registerFileType", KH_ERR_BADPARS);
    EXPECT_EQ(RegisterAddOn(), KH_ERR_BADPARS);
    EXPECT_TRUE(Host().Registered().menus.empty());

    Host().Faults().Fail("registration.installFileTypeHandler3D", KH_ERR_MEMFULL);
    EXPECT_EQ(Initialize(), KH_ERR_MEMFULL);
    EXPECT_TRUE(Host().Registered().menuHandlers.empty());

    // Initialize installs the 3D handler before the menu handler. The fault set above would stop
    // it at the first of them, so the second is tested on a newly started host.
    StartHost({});
    Host().Faults().Fail("registration.installMenuHandler", KH_ERR_GENERAL);
    EXPECT_EQ(Initialize(), KH_ERR_GENERAL);
    EXPECT_EQ(ReleaseAddOn(), NoError);
}

TEST_F(EntryFunctionsTest, AMenuIndexWithoutACommandDoesNothing) {
    // The values 2, 5 and 7 lie within the seven menu items, while 0, -1 and 1000 lie outside
    // them. All six must be accepted without an error.
    for (const Int32 index : {0, 2, 5, 7, -1, 1000}) {
        const API_MenuParams params{32510, index};
        EXPECT_EQ(APIMenuCommand(&params), NoError) << index;
    }
    // The result is the same as that of a successful command, so the absence of dialogs is the
    // further sign that nothing ran.
    EXPECT_TRUE(Host().Dialogs().Shown().empty());
}

TEST_F(EntryFunctionsTest, TheSettingsCommandGivesZeroAfterOkAndGeneralAfterCancel) {
    Host().Dialogs().SetAnswerer(&user);
    for (const short button : {SettingsItem::Ok, SettingsItem::Cancel}) {
        user.act = [button](simhost::DialogSession& dialog) { dialog.Click(button); };
        const API_MenuParams params{32510, 4};
        // Cancelling the settings from the menu gives the general code, whereas a cancelled save
        // gives APIERR_CANCEL.
        EXPECT_EQ(APIMenuCommand(&params), button == SettingsItem::Ok ? NoError : APIERR_GENERAL);
    }
}

TEST_F(EntryFunctionsTest, TheProjectNameIsTheSharedLocationsOrTheFilesOrTheDefault) {
    // The rows show the order of preference. The last part of the path, with its extension, serves
    // when there is no shared location; a shared location wins over it; with neither, the default
    // is used. A failed query also gives the default, even though a path is set.
    const struct {
        const char* location;
        const char* shared;
        bool fails;
        const char* name;
    } cases[] = {
        {"/projects/Tower.pln", "", false, "Tower.pln"},
        {"/projects/Tower.pln", "/server/Shared Tower", false, "Shared Tower"},
        {"", "", false, "ArchiCAD Model"},
        {"/projects/Tower.pln", "", true, "ArchiCAD Model"},
    };
    for (const auto& testCase : cases) {
        StartHost({});
        Host().Environment().project = {testCase.location, testCase.shared};
        if (testCase.fails)
            Host().Faults().Fail("environment.getProjectInfo", KH_ERR_GENERAL);
        IO::Name name;
        GetProjectFileName(&name);
        EXPECT_STREQ(name.ToString().ToCStr().Get(), testCase.name);
    }
}

} // namespace
