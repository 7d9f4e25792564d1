// Starting a program detached: its arguments arrive untouched, nothing waits, nothing is left to reap.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "EnvironmentVariableScope.h"
#include "ProcessStatus.h"
#include "ProgramStart.h"
#include "StandInCinema4D.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::StandInRecords;
using testsupport::TemporaryFolder;

int ParentOf(int processId) {
    const std::string parent = testsupport::ProcessStatus(std::to_string(processId), "PPid");
    return parent.empty() ? -1 : std::stoi(parent);
}

// Makes `folder` the working folder for the lifetime of a scope.
class WorkingFolderScope {
public:
    explicit WorkingFolderScope(const std::filesystem::path& folder)
        : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolderScope() { std::filesystem::current_path(previous); }
    WorkingFolderScope(const WorkingFolderScope&) = delete;
    WorkingFolderScope& operator=(const WorkingFolderScope&) = delete;

private:
    std::filesystem::path previous;
};

bool HasChildren() {
    // With WNOHANG, waitpid gives 0 while a child still runs and an id for one that has ended.
    // Only -1 with ECHILD means there are no children at all.
    return ::waitpid(-1, nullptr, WNOHANG) != -1 || errno != ECHILD;
}

TEST(ProgramStartTest, TheProgramGetsEachArgumentWholeRunsOnAndIsNotOurChild) {
    TemporaryFolder folder;
    StandInRecords records(folder.Path() / "records", 30);
    const std::string exportPath = (folder.Path() / "My Project; rm -rf $(HOME) `id` \"x\".Kubro").string();
    ASSERT_EQ(os::StartProgramFile(testsupport::InstalledStandIn(true), {exportPath}), 0);

    const auto starts = records.WaitForStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].arguments, std::vector<std::string>{exportPath});
    EXPECT_TRUE(testsupport::ProcessRuns(starts[0].processId));
    EXPECT_NE(ParentOf(starts[0].processId), ::getpid());
    EXPECT_FALSE(HasChildren());
}

// The signals that this process ignores, as /proc shows them.
std::uint64_t IgnoredSignals() {
    return std::stoull(testsupport::ProcessStatus("self", "SigIgn"), nullptr, 16);
}

constexpr std::uint64_t Bit(int signal) {
    return std::uint64_t{1} << (signal - 1);
}

// The program is no part of the host's session, so that the host's terminal closing or a Ctrl-C
// there does not reach it, and it starts with no signal blocked and SIGPIPE at its default, whatever
// the host's own thread blocks and ignores. The host is played by a thread of the test, and SIGPIPE
// is given back, so that this process keeps its own state.
TEST(ProgramStartTest, TheProgramStartsInASessionOfItsOwnWithNoSignalBlockedNorSigpipeIgnored) {
    TemporaryFolder folder;
    StandInRecords records(folder.Path() / "records"); // it ends at once: a blocked SIGTERM costs nothing
    const std::uint64_t inherited = IgnoredSignals() & ~Bit(SIGPIPE);
    int started = -1;
    std::thread host([&started] {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGCHLD})
            sigaddset(&blocked, signal);
        ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
        struct sigaction ignore {};
        struct sigaction previous {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &previous);
        started = os::StartProgramFile(testsupport::InstalledStandIn(true), {});
        ::sigaction(SIGPIPE, &previous, nullptr);
    });
    host.join();
    ASSERT_EQ(started, 0);
    const auto starts = records.WaitForStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].sessionId, starts[0].processId);
    EXPECT_EQ(starts[0].blockedSignals, 0u);
    EXPECT_EQ(starts[0].ignoredSignals, inherited); // what the host's own starter ignored stays so
}

TEST(ProgramStartTest, AProgramThatCannotStartIsReportedAndLeavesNoChild) {
    TemporaryFolder folder;
    testsupport::WriteText(folder.Path() / "not a program", "");
    testsupport::WriteText(folder.Path() / "no format", "");
    std::filesystem::permissions(folder.Path() / "no format", std::filesystem::perms::owner_all);
    EXPECT_EQ(os::StartProgramFile((folder.Path() / "missing").string(), {"a"}), ENOENT);
    EXPECT_EQ(os::StartProgramFile((folder.Path() / "not a program").string(), {"a"}), EACCES);
    EXPECT_EQ(os::StartProgramFile((folder.Path() / "no format").string(), {"a"}), ENOEXEC);
    EXPECT_EQ(os::StartProgramByName("kubro-no-such-program", {"a"}), ENOENT);
    EXPECT_EQ(os::StartProgramByName("", {}), ENOENT);
    EXPECT_FALSE(HasChildren());
}

// A program file is started only by its absolute path: a relative one is refused, never looked up in
// PATH nor in the working folder, even when both hold a program of that name. Only a bare name is
// looked up, and only in PATH.
TEST(ProgramStartTest, OnlyABareNameIsLookedUpAndOnlyInPath) {
    TemporaryFolder folder;
    StandInRecords records(folder.Path() / "records", 30);
    const auto work = folder.Path() / "work";
    const auto onPath = folder.Path() / "bin";
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(onPath);
    testsupport::CopyStandIn(work, "c4drel");
    testsupport::CopyStandIn(onPath, "c4drel");
    testsupport::EnvironmentVariableScope path("PATH", onPath.string());
    WorkingFolderScope working(work);

    for (const std::string relative : {"c4drel", "./c4drel", "../work/c4drel", ""})
        EXPECT_EQ(os::StartProgramFile(relative, {"file"}), EINVAL) << relative;
    EXPECT_EQ(os::StartProgramByName((work / "c4drel").string(), {"file"}), EINVAL);
    EXPECT_EQ(os::StartProgramByName("./c4drel", {"file"}), EINVAL);
    EXPECT_TRUE(records.WaitForStarts(0).empty());

    ASSERT_EQ(os::StartProgramByName("c4drel", {"by name"}), 0);
    const auto starts = records.WaitForStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].arguments, std::vector<std::string>{"by name"});
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(starts[0].processId) + "/exe"),
              onPath / "c4drel");
}

} // namespace
