// Text from outside (the update site, file names, the command line, the add-on) reaches kubro-host's
// terminal with its control characters escaped: a text cannot retitle the window or clear the screen.
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "EnvironmentVariableScope.h"
#include "LoopbackWebServer.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace {

const char* const versionFilePath = "/files/updates/KUBRO_exporter_for_ArchiCAD_version.ini";
// Sets the window's title, rings the bell and clears the screen when printed raw.
const std::string hostile = "\x1b]0;pwned\x07\x1b[2J";
const std::string hostileShown = "\\u001b]0;pwned\\u0007\\u001b[2J";

bool HoldsRawControl(const std::string& text) {
    return text.find_first_of("\x1b\x07") != std::string::npos || text.find("\xC2\x9B") != std::string::npos;
}

class TerminalTextTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

    testsupport::ProgramResult Host(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(),
                         {testsupport::BuiltProgram("simhost/kubro-host"), "--prefs", Path("prefs.json")});
        return testsupport::RunProgram(arguments);
    }

    // Runs kubro-host with standard input and output on a pseudo-terminal, as a user at the terminal
    // runs it, and `typed` as the user's lines; gives what the terminal showed and what went to stderr.
    std::pair<std::string, std::string> AtTheTerminal(const std::vector<std::string>& arguments,
                                                      const std::string& typed) const {
        int terminal = -1, user = -1;
        EXPECT_EQ(::openpty(&terminal, &user, nullptr, nullptr, nullptr), 0);
        std::vector<std::string> all = {testsupport::BuiltProgram("simhost/kubro-host"), "--prefs",
                                        Path("prefs.json")};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const std::string errors = Path("stderr");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, user, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, user, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addclose(&actions, terminal);
        pid_t child = 0;
        EXPECT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(user);
        EXPECT_EQ(::write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
        // Read until the program has closed its side (EIO), so that it never waits on a full terminal.
        std::string shown;
        char buffer[4096];
        for (;;) {
            pollfd ready{terminal, POLLIN, 0};
            if (::poll(&ready, 1, 10000) <= 0)
                break;
            const ssize_t got = ::read(terminal, buffer, sizeof buffer);
            if (got <= 0)
                break;
            shown.append(buffer, static_cast<std::size_t>(got));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(terminal);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
        return {shown, testsupport::ReadText(errors)};
    }

    testsupport::TemporaryFolder folder;
    testsupport::LoopbackWebServer server;
    testsupport::EnvironmentVariableScope site{"KUBRO_MAKER_SITE", server.Address()};
    testsupport::EnvironmentVariableScope authorities{"KUBRO_CA_FILE", server.CertificateFile().string()};
    testsupport::EnvironmentVariableScope data{"XDG_DATA_HOME", folder.Path().string()};
    testsupport::EnvironmentVariableScope cache{"XDG_CACHE_HOME", folder.Path().string()};
};

// The update dialog drawn at the terminal shows the site's date escaped, and the refused download
// link's debug line too.
TEST_F(TerminalTextTest, TheUpdateDialogAndItsDebugLineShowTheSitesTextEscaped) {
    server.Serve(versionFilePath,
                 {.body = "version=2.63\r\ndate=" + hostile + "\r\ndownloadWin=file:///" + hostile + "\r\n"});
    // A click on Download (the address is refused: it is no web address), then Close.
    const auto [shown, errors] = AtTheTerminal({"-v", "check-updates"}, "1\n2\n");
    EXPECT_NE(shown.find("== dialog 32550"), std::string::npos) << shown;
    EXPECT_NE(shown.find(hostileShown), std::string::npos) << shown;
    EXPECT_FALSE(HoldsRawControl(shown)) << shown;
    EXPECT_NE(errors.find("kubro-host: debug: Refused to open \"file:///" + hostileShown + "\""),
              std::string::npos)
        << errors;
    EXPECT_FALSE(HoldsRawControl(errors)) << errors;
}

TEST_F(TerminalTextTest, EveryOtherOutputShowsItsControlCharactersEscaped) {
    // A deliverable reached through a name that holds control characters: describe prints where from.
    const std::string linked = Path("addon" + hostile + ".so");
    std::filesystem::create_symlink(testsupport::BuiltProgram("src/KUBRO_export_ac29_x64.so"), linked);
    // A remembered Cinema 4D that cannot be started: its alert names it.
    std::ofstream(Path(hostile)) << "no program";
    std::ofstream(Path("prefs.json"))
        << nlohmann::json{{"domain 0", {{"Kubro", {{"C4D Path", Path(hostile)}}}}}};
    const struct {
        const char* what;
        std::string versionFile; // what the update site serves, when the command asks it
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        {"alert",
         "",
         {"--sample", "--accept", "send"},
         ": Error: Cinema 4D not executable: " + Path(hostileShown) + "\n"},
        {"wrote line",
         "",
         {"--sample", "--accept", "save-as", Path("out" + hostile + ".kubro")},
         "wrote " + Path("out" + hostileShown + ".kubro") + " ("},
        {"a C1 control in a name",
         "",
         {"--sample", "--accept", "save-as",
          Path("csi\xC2\x9B"
               "2J.kubro")},
         "wrote " + Path("csi\\u009b2J.kubro") + " ("},
        {"describe",
         "",
         {"--addon", linked, "describe"},
         "loaded from " + Path("addon" + hostileShown + ".so")},
        {"a refused option", "", {"--scene", Path("missing" + hostile), "describe"}, hostileShown},
        {"a failure",
         "",
         {"--accept", "save-as", Path(hostile) + "/out.kubro"},
         "save-as " + Path(hostileShown)},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        server.Serve(versionFilePath, {.body = testCase.versionFile});
        const testsupport::ProgramResult run = Host(testCase.arguments);
        EXPECT_NE(run.output.find(testCase.line), std::string::npos) << run.output;
        EXPECT_FALSE(HoldsRawControl(run.output)) << run.output;
    }
}

} // namespace
