// One maker's site everywhere the dialogs name or open it: the built-in one, or the one that
// KUBRO_MAKER_SITE gives. The settings dialog's header items open its root and stay open; the update
// dialog's link line shows it and opens its changelog.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DG/DG.h"
#include "DialogUser.h"
#include "EnvironmentVariableScope.h"
#include "HostFixture.h"
#include "RS/RS.h"
#include "RecordingShell.h"
#include "host/ExportSettings.h"
#include "resources/MakerContact.h"
#include "resources/ResourceIds.h"
#include "ui/ExportSettingsDialog.h"
#include "ui/KUBRO_export_Updater.h"
#include "ui/MakerSite.h"
#include "ui/SettingsDialogItems.h"

namespace {

using simhost::DialogSession;

// Runs each check against both sites, with a scripted user answering the dialogs and a recording
// shell collecting the addresses they open.
class MakerSiteLinksTest : public testsupport::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ::unsetenv("KUBRO_MAKER_SITE");
        // Read after the variable is cleared; a value inherited from the environment would
        // otherwise pass for the built-in site.
        builtInSite = Resources::MakerSite();
        Host().Dialogs().SetAnswerer(&user);
    }

    // Runs `check` with the site that it is to expect: the built-in one, then one that
    // KUBRO_MAKER_SITE sets.
    void ForEachSite(const std::function<void(const std::string& site)>& check) {
        check(builtInSite);
        const std::string mirror = "https://mirror.example.org";
        // With equal addresses the second pass could not show that the variable has any effect.
        ASSERT_NE(mirror, builtInSite);
        // Stays in scope while the second check runs, so the dialogs built there see the mirror.
        testsupport::EnvironmentVariableScope setting("KUBRO_MAKER_SITE", mirror);
        check(mirror);
    }

    std::string builtInSite;
    testsupport::DialogUser user;
    os::RecordingShellScope shell;
};

TEST_F(MakerSiteLinksTest, EachSettingsHeaderItemOpensTheSiteRootOnceAndTheDialogStaysOpen) {
    ForEachSite([this](const std::string& expected) {
        // Relies on the header items having consecutive numbers from Icon to MakerLine.
        for (short item = SettingsItem::Icon; item <= SettingsItem::MakerLine; ++item) {
            SCOPED_TRACE(expected + ", item " + std::to_string(item));
            // The recorder is shared by all passes; without clearing, earlier addresses would
            // break the comparison with exactly one.
            shell.shell.opened.clear();
            bool stayedOpen = false;
            std::string tooltip;
            // Set anew for each item because it captures that pass's local variables by reference.
            user.act = [&](DialogSession& dialog) {
                tooltip = dialog.Item(item)->tooltip;
                simhost::Require(dialog.Click(item));
                stayedOpen = dialog.IsOpen();
                // Ends the modal dialog so that Run() returns, and returns false. `stayedOpen` is
                // read before this click.
                simhost::Require(dialog.Click(SettingsItem::Cancel));
            };
            ExportSettings settings(0, IO::Name());
            ExportSettingsDialog dialog(&settings);
            EXPECT_FALSE(dialog.Run());
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(shell.shell.opened, std::vector<std::string>{expected});
            // The version line opens the site too, but its tooltip is exempt from this check.
            if (item != SettingsItem::VersionLine) {
                EXPECT_EQ(tooltip, expected);
            }
        }
    });
}

TEST_F(MakerSiteLinksTest, TheUpdateDialogsLinkLineShowsTheSiteAndOpensItsChangelog) {
    ForEachSite([this](const std::string& expected) {
        SCOPED_TRACE(expected);
        shell.shell.opened.clear();
        std::string text;
        std::string tooltip;
        user.act = [&](DialogSession& dialog) {
            // Item 12 is the link line. Its text and tooltip are copied while the dialog is open,
            // and the click on item 2 then lets DGModalDialog() return.
            text = dialog.Item(12)->text;
            tooltip = dialog.Item(12)->tooltip;
            simhost::Require(dialog.Click(12));
            simhost::Require(dialog.Click(2));
        };
        UpdateDialogData data{};
        DGModalDialog(RS::OwnModule(), Resources::UpdateDialogId, RS::OwnModule(), UpdateDialogCallback,
                      reinterpret_cast<DGUserData>(&data));
        EXPECT_EQ(text, expected);
        EXPECT_EQ(tooltip, expected);
        // The whole list is compared, so a second opened address fails as well as a wrong one.
        EXPECT_EQ(shell.shell.opened,
                  std::vector<std::string>{expected + "/products/kubro-exporter-for-archicad/changelog/"});
        // Asked inside the callback, while the variable still has this pass's value; at() throws
        // if nothing was opened.
        EXPECT_EQ(ChangelogAddress(), shell.shell.opened.at(0));
    });
}

} // namespace
