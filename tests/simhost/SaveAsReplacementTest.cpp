// kubro-host's save-as replaces its target whole or not at all, however the write ends: a long name,
// a signal, a file size limit, a close that fails; on both of the file's roads (an unnamed temporary
// file, and a named one where the file system has none).
#include <cerrno>
#include <csignal>
#include <cstring>

#include <gtest/gtest.h>

#include "IoFaults.h"
#include "RunProgram.h"
#include "StreamReader.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::IoFaults;
using testsupport::IoFaultSet;
using testsupport::ProgramResult;

const bool roads[] = {false, true}; // named: the file system refuses unnamed files

class SaveAsReplacementTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(Out()); }

    // The target's folder holds the target alone: the faults touch its files only.
    std::filesystem::path Out() const { return folder.Path() / "out"; }

    ProgramResult SaveAs(const std::filesystem::path& target, const std::vector<std::string>& before = {}) {
        std::vector<std::string> arguments = before;
        for (const std::string& argument :
             {testsupport::BuiltProgram("simhost/kubro-host"), std::string("--prefs"),
              (folder.Path() / "prefs.json").string(), std::string("--sample"), std::string("--accept"),
              std::string("save-as"), target.string()})
            arguments.push_back(argument);
        return testsupport::RunProgram(arguments);
    }

    std::vector<std::string> Names() const { return testsupport::NamesIn(Out()); }

    std::filesystem::path OldTarget() const {
        const std::filesystem::path target = Out() / "sample.kubro";
        testsupport::WriteText(target, "the previous stream");
        return target;
    }

    testsupport::TemporaryFolder folder;
};

TEST_F(SaveAsReplacementTest, ALongNameIsWrittenAndReplaced) {
    const std::string name = std::string(240, 'n') + ".kubro";
    for (const bool named : roads) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        const IoFaults faults(Out(), IoFaultSet().RefuseUnnamedFiles(named));
        for (int time = 1; time <= 2; ++time) {
            const ProgramResult run = SaveAs(Out() / name);
            ASSERT_EQ(run.exitStatus, 0) << time << run.output;
        }
        EXPECT_EQ(Names(), std::vector<std::string>{name});
        EXPECT_FALSE(streamreader::ReadStream(testsupport::ReadBytes(Out() / name)).empty());
        std::filesystem::remove(Out() / name);
    }
}

// A signal that ends the program mid-write first removes the named temporary file; the program still
// ends by that signal (status 128 + N at a shell). Two Ctrl-Cs: the first asks the export to cancel,
// the second ends the program before it polls.
TEST_F(SaveAsReplacementTest, ASignalMidWriteLeavesTheOldFileAndNoTemporaryFile) {
    const std::vector<int> cases[] = {{SIGTERM}, {SIGHUP}, {SIGINT, SIGINT}};
    for (const std::vector<int>& signals : cases) {
        SCOPED_TRACE(std::to_string(signals.size()) + " " + strsignal(signals[0]));
        const std::filesystem::path target = OldTarget();
        ProgramResult run;
        {
            const IoFaults faults(Out(), IoFaultSet().RefuseUnnamedFiles().RaiseAtFirstWrite(signals));
            run = SaveAs(target);
        }
        EXPECT_EQ(run.endingSignal, signals.back()) << run.exitStatus << run.output;
        EXPECT_TRUE(testsupport::ReadText(target) == "the previous stream");
        EXPECT_EQ(Names(), std::vector<std::string>{"sample.kubro"});
    }
}

// A write past the file size limit (which would end the program by SIGXFSZ) and a close that fails
// (as on network and quota file systems) fail the save with the reason; the old file stays.
TEST_F(SaveAsReplacementTest, AFailedWriteOrCloseFailsTheSaveAndKeepsTheOldFile) {
    const struct {
        std::vector<std::string> before; // the program that starts kubro-host
        int closeError;
        const char* reason;
    } cases[] = {
        {{"/usr/bin/prlimit", "--fsize=4096"}, 0, "cannot be written: File too large"},
        {{}, EDQUOT, "cannot be closed: Disk quota exceeded"},
    };
    for (const auto& c : cases) {
        for (const bool named : roads) {
            SCOPED_TRACE(std::string(c.reason) + (named ? " named" : " unnamed"));
            const std::filesystem::path target = OldTarget();
            ProgramResult run;
            {
                const IoFaults faults(Out(), IoFaultSet().RefuseUnnamedFiles(named).FailClose(c.closeError));
                run = SaveAs(target, c.before);
            }
            EXPECT_EQ(run.exitStatus, 1) << run.endingSignal << run.output;
            EXPECT_NE(run.output.find(target.string() + ": " + c.reason), std::string::npos) << run.output;
            EXPECT_NE(run.output.find("save-as " + target.string() + " failed: APIERR_GENERAL"),
                      std::string::npos)
                << run.output;
            EXPECT_TRUE(testsupport::ReadText(target) == "the previous stream");
            EXPECT_EQ(Names(), std::vector<std::string>{"sample.kubro"});
        }
    }
}

} // namespace
