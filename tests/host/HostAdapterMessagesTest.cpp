// What the adapter shows and tells: alerts, debug lines, silent notes and web pages.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "RecordingShell.h"
#include "host/HostAdapter.h"

namespace {

class HostAdapterMessagesTest : public testsupport::HostFixture {
protected:
    const std::string& DebugOutput() { return Host().Environment().debugOutput; }
    // Catches beeps and opened addresses for the length of a test, so they can be compared and no
    // browser starts.
    os::RecordingShellScope recording;
};

TEST_F(HostAdapterMessagesTest, PrintApiErrorWritesOneLineAndBeepsOnce) {
    // The message is written as given, with its own line break, and the code's name follows after
    // a colon. That is why the expected text has a break before ": APIERR_NOTSUPPORTED".
    PrintApiError("Kubro_export:: Cannot get 3D sight\n", KH_ERR_NOTSUPPORTED);
    EXPECT_EQ(DebugOutput(), "Kubro_export:: Cannot get 3D sight\n: APIERR_NOTSUPPORTED\n");
    EXPECT_EQ(recording.shell.beeps, std::vector<UInt32>{0});

    // Code 0 is no reason to stay silent: it prints as NO_ERROR, added after the earlier output.
    PrintApiError("Kubro_export:: Write Zombie element\n", 0);
    EXPECT_EQ(DebugOutput(), "Kubro_export:: Cannot get 3D sight\n: APIERR_NOTSUPPORTED\n"
                             "Kubro_export:: Write Zombie element\n: NO_ERROR\n");
}

TEST_F(HostAdapterMessagesTest, ReportDebugShowsNothingWhateverItsLength) {
    const std::string longText(5000, 'k');
    // The formatted text is over 5000 characters long, so the call must also cope with a text of
    // that size before it drops it.
    ReportDebug("Kubro_export:: %s %d\n", longText.c_str(), 7);
    ReportDebug("Kubro_export:: APIMenuCommand () %d/%d\n", 32510, 1);
    EXPECT_EQ(DebugOutput(), "");
}

TEST_F(HostAdapterMessagesTest, ShowAlertIsOneButtonInformation) {
    ShowAlert("Kubro Exporter", "No update available");
    // Stops the test here if no alert came, since the next line reads the first one.
    ASSERT_EQ(Host().Environment().alerts.size(), 1u);
    const simhost::AlertRecord& alert = Host().Environment().alerts[0];
    EXPECT_EQ(alert.alertType, -3);
    EXPECT_EQ(alert.title, "Kubro Exporter");
    EXPECT_EQ(alert.largeText, "No update available");
    EXPECT_EQ(alert.smallText, "");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"OK"});
}

TEST_F(HostAdapterMessagesTest, OpenUrlOpensOnlyWebAddresses) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.example.com/files/updates/", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Both records are emptied so that a round sees only its own address.
        recording.shell.opened.clear();
        Host().Environment().debugOutput.clear();
        // The result is true for a refused address too; a caller cannot learn of the refusal from
        // it, only the debug output tells.
        EXPECT_TRUE(OpenUrl(GS::UniString(c.address))) << c.address;
        EXPECT_EQ(recording.shell.opened,
                  c.opened ? std::vector<std::string>{c.address} : std::vector<std::string>{})
            << c.address;
        EXPECT_EQ(DebugOutput().find("Refused to open \"" + std::string(c.address) + "\"") == 0, !c.opened)
            << c.address;
    }
}

TEST_F(HostAdapterMessagesTest, OpenUrlIsTrueAlsoWhenTheOpenerFails) {
    recording.shell.startSucceeds = false;
    EXPECT_TRUE(OpenUrl(GS::UniString("https://www.example.com")));
    // The attempt is still recorded once: the address was accepted and only the start failed.
    EXPECT_EQ(recording.shell.opened.size(), 1u);
    EXPECT_EQ(DebugOutput(), "Could not start the desktop's opener for \"https://www.example.com\"\n");
}

} // namespace
