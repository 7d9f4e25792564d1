// The update check's download and reading of the version file, against the loopback HTTPS server.
#include <gtest/gtest.h>

#include <cstring>

#include "ACAPI/Environment.h"
#include "EnvironmentVariableScope.h"
#include "HostFixture.h"
#include "LoopbackWebServer.h"
#include "ui/KUBRO_export_Updater.h"
#include "ui/MakerSite.h"

namespace {

const std::string versionFilePath = std::string("/files/updates/") + VersionFileName;

// Sends DownloadVersionInfo to the loopback server through two environment variables and gives it
// an application folder inside the temporary folder.
class DownloadVersionInfoTest : public testsupport::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Host().Environment().folders.Set(API_ApplicationFolder, Folder() / "application" / "Kubro");
        // The marker "untouched" tells a check that never reached the reading of the file from one
        // that read it and found no version, which leaves "UNKNOWN".
        std::memset(&info, 0, sizeof info);
        std::strcpy(info.version, "untouched");
    }

    // The version file lies beside the application folder "Kubro", not in it.
    std::filesystem::path VersionFile() const { return Folder() / "application" / VersionFileName; }

    // Declared before the two scopes because their initializers ask it for its address and
    // certificate; members are built in this order and destroyed in reverse.
    testsupport::LoopbackWebServer server;
    testsupport::EnvironmentVariableScope site{"KUBRO_MAKER_SITE", server.Address()};
    testsupport::EnvironmentVariableScope authorities{"KUBRO_CA_FILE", server.CertificateFile().string()};
    VersionInfo info;
};

TEST_F(DownloadVersionInfoTest, TheFilesVersionAgainstTheOwnVersion) {
    struct Case {
        testsupport::WebReply reply;
        UpdateCheckResult result;
        const char* version; // in the work buffer afterwards
    };
    // The own version is 2.62, so 2.63 is newer and 2.5 older. A page without a version line still
    // overwrites the buffer, whereas a 404 or the redirect leaves it alone. The last case has to
    // be a failed download, since the checks after the loop rely on it.
    const Case cases[] = {
        {{.body = "name=Kubro Exporter\r\nversion=2.63\r\ndate=2024-06-01\r\n"
                  "downloadWin=https://www.example.com/kubro-2.63.zip\r\n"},
         UpdateCheckNewerVersion,
         "2.63"},
        {{.body = "version=2.62\n"}, UpdateCheckSameVersion, "2.62"},
        {{.body = "  Version  =  2.5\n"}, UpdateCheckOlderVersion, "2.5"},
        // Nothing to compare: no version could be learnt.
        {{.body = "name=Kubro Exporter\n"}, UpdateCheckNoConnection, "UNKNOWN"},
        {{.body = "<!DOCTYPE html><html>Welcome to the hotel network</html>"},
         UpdateCheckNoConnection,
         "UNKNOWN"},
        {{.status = 404}, UpdateCheckNoConnection, "untouched"},
        {{.status = 302, .location = server.PlainAddress() + versionFilePath},
         UpdateCheckNoConnection,
         "untouched"},
    };
    for (const Case& c : cases) {
        server.Serve(versionFilePath, c.reply);
        // Reset for each case, or the version of the case before could pass for this one's.
        std::strcpy(info.version, "untouched");
        EXPECT_EQ(DownloadVersionInfo(info), c.result) << c.reply.body;
        EXPECT_STREQ(info.version, c.version) << c.reply.body;
    }
    // The last check failed: the file of an earlier one is gone, and no partial one is there.
    EXPECT_FALSE(std::filesystem::exists(VersionFile()));
    // Listing the whole folder also catches a temporary file under some other name.
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(VersionFile().parent_path()))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{"Kubro"});
}

// A key that the file lacks, here downloadWin, is filled with "UNKNOWN" and does not spoil the
// result.
TEST_F(DownloadVersionInfoTest, ANewerVersionFillsTheWorkBufferAndStays) {
    server.Serve(versionFilePath, {.body = "name=Kubro Exporter\r\nversion=2.70\r\ndate=2025-01-31\r\n"});
    ASSERT_EQ(DownloadVersionInfo(info), UpdateCheckNewerVersion);
    EXPECT_STREQ(info.name, "Kubro Exporter");
    EXPECT_STREQ(info.version, "2.70");
    EXPECT_STREQ(info.date, "2025-01-31");
    EXPECT_STREQ(info.downloadWin, "UNKNOWN");
    EXPECT_TRUE(std::filesystem::exists(VersionFile()));
}

TEST_F(DownloadVersionInfoTest, NoFolderOrNoServerIsNoConnection) {
    server.Serve(versionFilePath, {.body = "version=2.70\n"});
    // The old file names a newer version, so reading it after the failed download would wrongly
    // report an update.
    testsupport::WriteText(VersionFile(), "version=2.70\n"); // an earlier check's file
    {
        // Overrides the fixture's address only inside this block; afterwards the working server is
        // in force again.
        testsupport::EnvironmentVariableScope nowhere{"KUBRO_MAKER_SITE", "https://localhost:1"};
        EXPECT_EQ(DownloadVersionInfo(info), UpdateCheckNoConnection);
    }
    EXPECT_FALSE(std::filesystem::exists(VersionFile()));
    EXPECT_NE(Host().Environment().debugOutput.find("Download of \"https://localhost:1/files/updates/"),
              std::string::npos);

    // The server can be reached again and offers 2.70, so the failure now comes from the empty
    // folder alone.
    Host().Environment().folders.Set(API_ApplicationFolder, "");
    EXPECT_EQ(DownloadVersionInfo(info), UpdateCheckNoConnection);
    EXPECT_STREQ(info.version, "untouched");
}

} // namespace
