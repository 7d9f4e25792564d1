// Handing the export file to Cinema 4D: a plain start when none runs; with one running, a hidden
// start, the host's window minimised and the running instance's first window brought forward.
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ProgramStart.h"
#include "RecordingDesktop.h"
#include "StandInCinema4D.h"
#include "TemporaryFolder.h"
#include "c4d/C4DLaunch.h"

namespace {

using testsupport::StandInRecords;

class LaunchTest : public ::testing::Test {
protected:
    // A stand-in started as `name` in a folder of its own, running for the rest of the test.
    int StartRunning(const std::string& name) {
        const auto place = folder.Path() / ("install " + std::to_string(running));
        std::filesystem::create_directories(place);
        const auto copy = testsupport::CopyStandIn(place, name);
        EXPECT_EQ(os::StartProgramFile(copy, {}), 0);
        // Waits until the new process has left its record, so a search made afterwards can find
        // it. If the record does not come, the result is 0, which callers must check before using
        // it as a process id.
        const auto starts = records.WaitForStarts(++running);
        return starts.size() == running ? starts.back().processId : 0;
    }

    testsupport::TemporaryFolder folder;
    // Declared after `folder` because it is built from its path; members are also destroyed in
    // reverse order, so the records go before the folder does.
    StandInRecords records{folder.Path() / "records", 30};
    std::size_t running = 0;
    os::RecordingDesktopScope scope;
    os::RecordingDesktop& desktop = scope.desktop;
    // Unique per test process: other tests may run stand-ins at the same time.
    std::string name = "Kubro C4D " + std::to_string(::getpid());
    std::string exportPath = (folder.Path() / "Kubro Temp" / "My House.Kubro").string();
};

TEST_F(LaunchTest, WithoutARunningInstanceTheExecutableStartsShownWithTheWholePath) {
    const std::string executable = (folder.Path() / name).string();
    // There is an active window that could be minimised, so the empty lists below show that a
    // plain start leaves windows alone.
    desktop.windows = {{11, static_cast<UInt32>(::getpid())}};
    desktop.activeWindow = 11;
    EXPECT_TRUE(LaunchOrActivateC4D(exportPath.c_str(), executable.c_str()));
    ASSERT_EQ(desktop.starts.size(), 1u);
    EXPECT_EQ(desktop.starts[0].program, executable);
    // The path contains spaces and must still arrive as one argument.
    EXPECT_EQ(desktop.starts[0].arguments, std::vector<std::string>{exportPath});
    EXPECT_EQ(desktop.starts[0].showCommand, SW_SHOWNORMAL);
    EXPECT_TRUE(desktop.minimized.empty());
    EXPECT_TRUE(desktop.activated.empty());
}

TEST_F(LaunchTest, ARunningInstanceOfAnyCaseGetsTheFileHiddenAndItsFirstWindowBroughtForward) {
    std::string lower = name;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const int processId = StartRunning(lower);
    ASSERT_NE(processId, 0);
    const auto id = static_cast<UInt32>(processId);
    // Window 5 belongs to another process; 6 and 7 both belong to the instance, and the first in
    // the list, 6, is the one to bring forward. The active window 3 is the one to minimise.
    desktop.windows = {{5, 1}, {6, id}, {7, id}};
    desktop.activeWindow = 3;

    // The running copy has the name in lower case and the launch uses upper case, so they match
    // only if case is ignored.
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string executable = (folder.Path() / upper).string();
    EXPECT_TRUE(LaunchOrActivateC4D(exportPath.c_str(), executable.c_str()));
    ASSERT_EQ(desktop.starts.size(), 1u);
    EXPECT_EQ(desktop.starts[0].showCommand, SW_HIDE);
    EXPECT_EQ(desktop.starts[0].arguments, std::vector<std::string>{exportPath});
    EXPECT_EQ(desktop.minimized, std::vector<os::WindowId>{3});
    EXPECT_EQ(desktop.activated, std::vector<os::WindowId>{6});
}

TEST_F(LaunchTest, TheFirstOfSeveralRunningInstancesIsFoundAndNoneWhenNoneRuns) {
    EXPECT_EQ(FindProcessIdByExeName(name.c_str()), 0u);
    const int first = StartRunning(name);
    const int second = StartRunning(name);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    // With two instances of the same name, the one with the lower process id is expected,
    // whichever was started first.
    EXPECT_EQ(FindProcessIdByExeName(name.c_str()), static_cast<UInt32>(std::min(first, second)));
    // The whole file name is compared, so an added extension no longer matches.
    EXPECT_EQ(FindProcessIdByExeName((name + ".exe").c_str()), 0u);
    EXPECT_EQ(FindProcessIdByExeName(nullptr), 0u);
}

TEST_F(LaunchTest, AStartThatFailsIsReported) {
    desktop.startResult = ENOENT;
    EXPECT_FALSE(LaunchOrActivateC4D(exportPath.c_str(), (folder.Path() / name).c_str()));
    // One start was tried and its error became the result; there is no second attempt.
    EXPECT_EQ(desktop.starts.size(), 1u);
}

} // namespace
