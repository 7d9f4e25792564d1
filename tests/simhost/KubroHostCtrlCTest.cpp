// Ctrl-C reaching kubro-host at a terminal, through its own signal handlers: at a dialog's prompt it
// closes the dialog as Esc would; during a command that waits without polling, a second Ctrl-C ends
// the program.
#include <csignal>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "EnvironmentVariableScope.h"
#include "LoopbackWebServer.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"
#include "TerminalProgram.h"

namespace {

using namespace std::chrono_literals;
using testsupport::TerminalProgram;

// Only a program that fails waits this long.
constexpr TerminalProgram::Limit Patience = 5s;

class KubroHostCtrlCTest : public ::testing::Test {
protected:
    TerminalProgram Host(const std::string& command) {
        return TerminalProgram({testsupport::BuiltProgram("simhost/kubro-host"), "--prefs",
                                (folder.Path() / "prefs.json").string(), command});
    }

    testsupport::TemporaryFolder folder;
    testsupport::EnvironmentVariableScope data{"XDG_DATA_HOME", folder.Path().string()};
};

TEST_F(KubroHostCtrlCTest, AtTheSettingsPromptItClosesTheDialogWithCancel) {
    TerminalProgram host = Host("settings");
    ASSERT_TRUE(host.WaitForText("dialog 32505> ", Patience)) << host.Shown();
    ASSERT_TRUE(host.WaitUntilAsleep(Patience)); // in the read, past the prompt
    ASSERT_TRUE(host.Signal(SIGINT, Patience));
    ASSERT_TRUE(host.WaitForText("dialog 32505 closed with item 2", Patience)) << host.Shown();
    const std::optional<int> status = host.WaitForEnd(Patience);
    ASSERT_TRUE(status.has_value()) << host.Shown();
    EXPECT_TRUE(WIFEXITED(*status)) << "status " << *status;
}

TEST_F(KubroHostCtrlCTest, TwiceDuringAnUpdateCheckThatGetsNoAnswerItEndsTheProgram) {
    testsupport::SilentServer silent;
    testsupport::EnvironmentVariableScope site("KUBRO_MAKER_SITE", silent.Address());
    TerminalProgram host = Host("check-updates");
    ASSERT_TRUE(silent.WaitForConnection(Patience)) << host.Shown();
    ASSERT_TRUE(host.Signal(SIGINT, Patience)); // the check does not poll: nothing cancels it
    ASSERT_TRUE(host.Signal(SIGINT, Patience));
    const std::optional<int> status = host.WaitForEnd(Patience);
    ASSERT_TRUE(status.has_value()) << host.Shown();
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << "status " << *status;
}

} // namespace
