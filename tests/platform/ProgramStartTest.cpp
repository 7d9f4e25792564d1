// Starting a program detached: its arguments arrive untouched, nothing waits, nothing is left to reap.
#include <cerrno>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ProgramStart.h"
#include "StandInCinema4D.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::StandInRecords;
using testsupport::TemporaryFolder;

int ParentOf(int processId) {
    std::ifstream status("/proc/" + std::to_string(processId) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("PPid:", 0) == 0)
            return std::stoi(line.substr(5));
    return -1;
}

bool HasChildren() {
    // With WNOHANG, waitpid gives 0 while a child still runs and an id for one that has ended.
    // Only -1 with ECHILD means there are no children at all.
    return ::waitpid(-1, nullptr, WNOHANG) != -1 || errno != ECHILD;
}

TEST(ProgramStartTest, TheProgramGetsEachArgumentWholeRunsOnAndIsNotOurChild) {
    TemporaryFolder folder;
    StandInRecords records(folder.Path() / "records", 30);
    // Spaces, quotes, a semicolon and two kinds of command substitution: a shell on the way would
    // split or change this name.
    const std::string exportPath = (folder.Path() / "My Project; rm -rf $(HOME) `id` \"x\".Kubro").string();
    ASSERT_EQ(os::StartDetached(testsupport::InstalledStandIn(true), {exportPath}), 0);

    const auto starts = records.WaitForStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].arguments, std::vector<std::string>{exportPath});
    // It must still be running here, or /proc would have no parent to read below.
    EXPECT_TRUE(testsupport::ProcessRuns(starts[0].processId));
    EXPECT_NE(ParentOf(starts[0].processId), ::getpid());
    EXPECT_FALSE(HasChildren());
}

TEST(ProgramStartTest, AProgramThatCannotStartIsReportedAndLeavesNoChild) {
    TemporaryFolder folder;
    // This file gets no execute permission, hence EACCES. The next one is executable but empty, so
    // the kernel finds no format it knows and gives ENOEXEC.
    testsupport::WriteText(folder.Path() / "not a program", "");
    testsupport::WriteText(folder.Path() / "no format", "");
    std::filesystem::permissions(folder.Path() / "no format", std::filesystem::perms::owner_all);
    EXPECT_EQ(os::StartDetached((folder.Path() / "missing").string(), {"a"}), ENOENT);
    EXPECT_EQ(os::StartDetached((folder.Path() / "not a program").string(), {"a"}), EACCES);
    EXPECT_EQ(os::StartDetached((folder.Path() / "no format").string(), {"a"}), ENOEXEC);
    EXPECT_EQ(os::StartDetached("", {}), ENOENT);
    EXPECT_FALSE(HasChildren());
}

} // namespace
