// Where kubro-host keeps its preferences without a usable HOME or XDG variable: never relative to the
// working folder; the password database's home, or a failure when there is none.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace {

TEST(HomeFolderTest, ThePreferencesLieUnderAnAbsoluteHomeOrTheCommandFails) {
    testsupport::TemporaryFolder folder;
    ::chmod(folder.Path().c_str(), 0777); // the working folder of the other users too
    const std::string home = (folder.Path() / "user").string();
    const std::vector<std::string> caller{"/usr/bin/env", "-C", folder.Path().string()};
    // Another user of the password database: 65534 has the home /nonexistent, 54321 no entry.
    const auto as = [&folder](const char* user) {
        return std::vector<std::string>{"/usr/bin/setpriv", "--reuid", user,
                                        "--regid",          user,      "--clear-groups",
                                        "/usr/bin/env",     "-C",      folder.Path().string()};
    };
    const std::string databaseHome =
        "kubro-host: debug: the preference file /nonexistent/.config/kubro-host/preferences.json cannot be "
        "written";
    const struct {
        const char* what;
        std::vector<std::string> start; // the command and its environment
        int status;
        std::string message; // none: the preference file is written into HOME
        std::vector<std::string> command{"-v", "--accept", "settings"};
    } cases[] = {
        {"relative XDG", caller, 0, ""},
        {"no HOME", as("65534"), 1, databaseHome},
        {"relative HOME", as("65534"), 1, databaseHome},
        {"empty HOME, no entry", as("54321"), 1,
         "kubro-host: no home folder for the preference file: HOME holds no absolute path and the password "
         "database gives user 54321 none; name the file with --prefs\n"},
        {"send without a home",
         as("54321"),
         1,
         "kubro-host: debug: the host has no special folder 6: no home folder: HOME holds no absolute path "
         "and "
         "the password database gives user 54321 none\nkubro-host: send failed: APIERR_GENERAL",
         {"--prefs", (folder.Path() / "prefs.json").string(), "--sample", "--accept", "send"}},
    };
    const std::vector<std::vector<std::string>> environments{
        {"HOME=" + home, "XDG_CONFIG_HOME=config"}, {"-u", "HOME", "-u", "XDG_CONFIG_HOME"},
        {"HOME=home", "XDG_CONFIG_HOME=config"},    {"-u", "XDG_CONFIG_HOME", "HOME="},
        {"-u", "HOME", "-u", "XDG_CACHE_HOME"},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& testCase = cases[row];
        SCOPED_TRACE(testCase.what);
        if (testCase.start.front() == "/usr/bin/setpriv" && ::geteuid() != 0)
            continue; // starting as another user needs root
        std::vector<std::string> arguments = testCase.start;
        arguments.insert(arguments.end(), environments[row].begin(), environments[row].end());
        arguments.push_back(testsupport::BuiltProgram("simhost/kubro-host"));
        arguments.insert(arguments.end(), testCase.command.begin(), testCase.command.end());
        const testsupport::ProgramResult run = testsupport::RunProgram(arguments);
        EXPECT_EQ(run.exitStatus, testCase.status) << run.output;
        if (testCase.message.empty())
            EXPECT_TRUE(std::filesystem::is_regular_file(home + "/.config/kubro-host/preferences.json"));
        else
            EXPECT_NE(run.output.find(testCase.message), std::string::npos) << run.output;
        // Nothing relative to the working folder.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "config"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "home"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".config"));
    }
}

} // namespace
