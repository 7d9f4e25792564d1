// The update check as the user sees it: the alerts, the update dialog and its links.
#include <gtest/gtest.h>

#include <cstring>

#include "ACAPI/Environment.h"
#include "DialogUser.h"
#include "EnvironmentVariableScope.h"
#include "HostFixture.h"
#include "LoopbackWebServer.h"
#include "RecordingShell.h"
#include "resources/ResourceIds.h"
#include "ui/KUBRO_export_Updater.h"
#include "ui/MakerSite.h"

namespace {

// A user who clicks the given items of the update dialog in turn; it remembers the texts that the
// dialog showed and how many clicks it took to close it.
struct ClickingUser {
    // The lambda holds this, so the object must stay at the address where it was built while a
    // dialog can still call it; the click list itself is copied in.
    explicit ClickingUser(std::vector<int16_t> clicks) {
        user.act = [this, clicks](simhost::DialogSession& dialog) {
            // The three texts are read before the first click, so they are what the dialog showed
            // on opening: own version, latest version and date, in that order.
            for (const int16_t item : {9, 10, 11})
                shownTexts.push_back(dialog.Item(item)->text);
            for (const int16_t item : clicks) {
                simhost::Require(dialog.Click(item));
                // The click is counted before the check for a closed dialog, so the closing click
                // counts too. With {1, 12, 1, 2, 1} item 2 closes the dialog, the count ends at 4
                // and the last 1 is never clicked.
                ++clicksDone;
                if (!dialog.IsOpen())
                    return;
            }
        };
    }

    testsupport::DialogUser user;
    std::vector<std::string> shownTexts;
    std::size_t clicksDone = 0;
};

class UpdateCheckTest : public testsupport::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Host().Environment().folders.Set(API_ApplicationFolder, Folder() / "application" / "Kubro");
    }

    // The texts of the alerts shown, in order.
    std::vector<std::string> Alerts() {
        std::vector<std::string> texts;
        for (const simhost::AlertRecord& alert : Host().Environment().alerts)
            texts.push_back(alert.title + ": " + alert.largeText);
        return texts;
    }

    // The server must be declared before the two variables below, because their initialisers ask
    // it for its address and certificate file. Destruction runs in reverse, so both scopes end
    // while the server still exists.
    testsupport::LoopbackWebServer server;
    testsupport::EnvironmentVariableScope site{"KUBRO_MAKER_SITE", server.Address()};
    testsupport::EnvironmentVariableScope authorities{"KUBRO_CA_FILE", server.CertificateFile().string()};
    os::RecordingShellScope shell;
    VersionInfo info{};
};

const std::string versionFilePath = std::string("/files/updates/") + VersionFileName;

TEST_F(UpdateCheckTest, NoNewerVersionOrNoVersionIsAnAlert) {
    struct Case {
        testsupport::WebReply reply;
        const char* alert;
    };
    // Both an equal version (2.62) and an older one (2.5) give the same alert. A reply without a
    // version line counts as no connection, just like status 503.
    const Case cases[] = {
        {{.body = "version=2.62\n"}, "Kubro Exporter: No update available"},
        {{.body = "version=2.5\n"}, "Kubro Exporter: No update available"},
        {{.body = "date=2024-06-01\n"}, "Kubro Exporter: The connection is not available"},
        {{.status = 503}, "Kubro Exporter: The connection is not available"},
    };
    for (const Case& c : cases) {
        // Alerts pile up in the host, so they are cleared for each case. The wait cursor count is
        // not reset, which is why it is 4 after the four cases.
        Host().Environment().alerts.clear();
        server.Serve(versionFilePath, c.reply);
        EXPECT_TRUE(CheckForUpdates(info));
        // Comparing whole lists also proves that one alert was shown, not two.
        EXPECT_EQ(Alerts(), std::vector<std::string>{c.alert}) << c.reply.body;
    }
    EXPECT_EQ(Host().Environment().waitCursorShown, 4);
    EXPECT_TRUE(Host().Dialogs().Shown().empty());
    EXPECT_TRUE(shell.shell.opened.empty());
}

TEST_F(UpdateCheckTest, TheUpdateDialogShowsTheVersionsAndOpensItsLinks) {
    // The lines end in CR LF here, while the expected texts and addresses carry no CR, so the
    // reader has to drop it. The cases above end in a bare LF.
    server.Serve(versionFilePath, {.body = "version=2.63\r\ndate=2024-06-01\r\n"
                                           "downloadWin=https://downloads.example.com/kubro-2.63.zip\r\n"});
    ClickingUser user({1, 12, 1, 2, 1});
    // The host gets only a pointer, so user has to outlive the dialog that CheckForUpdates runs.
    Host().Dialogs().SetAnswerer(&user.user);
    EXPECT_TRUE(CheckForUpdates(info));

    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(Host().Dialogs().RectangleResets(), 1);
    ASSERT_EQ(Host().Dialogs().Shown().size(), 1u);
    EXPECT_EQ(Host().Dialogs().Shown()[0].number, Resources::UpdateDialogId);
    EXPECT_EQ(Host().Dialogs().Shown()[0].closingItem, 2);
    EXPECT_EQ(user.shownTexts, (std::vector<std::string>{"2.62", "2.63", "2024-06-01"}));
    EXPECT_EQ(user.clicksDone, 4u); // "Download" and the link line kept it open, "Close" closed it
    // The order follows the clicks: item 1 opens the download, item 12 the change log, item 1 the
    // download again. A repeated click opens the address again.
    EXPECT_EQ(shell.shell.opened,
              (std::vector<std::string>{"https://downloads.example.com/kubro-2.63.zip", ChangelogAddress(),
                                        "https://downloads.example.com/kubro-2.63.zip"}));
}

TEST_F(UpdateCheckTest, ADownloadLinkThatIsNoWebAddressIsNeverOpened) {
    // Version 2.7 is newer than 2.62, so the dialog does appear and the click on item 1 reaches
    // the check of the address.
    server.Serve(versionFilePath, {.body = "version=2.7\ndownloadWin=file:///usr/bin/xterm\n"});
    ClickingUser user({1, 2});
    Host().Dialogs().SetAnswerer(&user.user);
    EXPECT_TRUE(CheckForUpdates(info));
    EXPECT_TRUE(shell.shell.opened.empty());
    EXPECT_NE(Host().Environment().debugOutput.find("Refused to open \"file:///usr/bin/xterm\""),
              std::string::npos);
}

TEST(UpdateDialogCallbackTest, WithoutUserDataNothingHappens) {
    os::RecordingShellScope shell;
    // The fourth argument is the user data. With 0 there, each of the three messages returns 0,
    // even the click on item 1 that would otherwise open a link.
    for (const short message : {DG_MSG_INIT, DG_MSG_CLICK, DG_MSG_CLOSE})
        EXPECT_EQ(UpdateDialogCallback(message, 1, 1, 0, 0), 0);
    EXPECT_TRUE(shell.shell.opened.empty());
    UpdateDialogData data{};
    // With user data present, a click on item -1 returns -1 instead of 0.
    EXPECT_EQ(UpdateDialogCallback(DG_MSG_CLICK, 1, -1, reinterpret_cast<DGUserData>(&data), 0), -1);
}

} // namespace
