// kubro-export-bench writes its target as a whole or not at all, and never deletes what it did not make.
#include <filesystem>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "RunProgram.h"
#include "StreamReader.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::ProgramResult;
using testsupport::RunProgram;

// Runs the built benchmark as a separate program and judges it by its exit status, its output and
// what is left in the folder.
class ExportBenchTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        bench = testsupport::BuiltProgram("bench/kubro-export-bench");
        // A skip during set-up also keeps the test body from running, so no test tries to start a
        // program that is not there.
        if (!std::filesystem::exists(bench))
            GTEST_SKIP() << "the benchmarks are not built in this build";
    }

    std::vector<std::string> Names() const { return testsupport::NamesIn(folder.Path()); }

    std::string bench;
    testsupport::TemporaryFolder folder;
};

TEST_F(ExportBenchTargetTest, AnExistingFileIsReplacedWholeAndItsNeighboursStay) {
    const auto target = folder.Path() / "house.kubro";
    testsupport::WriteText(target, "old stream");
    // The name is the target's with an ending added, as a working file might be called. It must be
    // neither overwritten nor removed.
    testsupport::WriteText(folder.Path() / "house.kubro.raw", "not the benchmark's");
    const ProgramResult run = RunProgram({bench, "--sample", "--repeat", "2", "--output", target.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(streamreader::ReadStream(testsupport::ReadBytes(target))["header"]["exportName"], "house");
    EXPECT_EQ(testsupport::ReadText(folder.Path() / "house.kubro.raw"), "not the benchmark's");
    // The complete list of names is compared, so a leftover temporary file would show up here as
    // well.
    EXPECT_EQ(Names(), (std::vector<std::string>{"house.kubro", "house.kubro.raw"}));
}

TEST_F(ExportBenchTargetTest, ATargetThatIsNoRegularFileIsRefusedBeforeAnythingIsWritten) {
    std::filesystem::create_directory(folder.Path() / "folder.kubro");
    // Opening a FIFO for writing normally blocks until someone reads from it. The kind of target
    // therefore has to be checked before it is opened, or this run would hang.
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo.kubro").c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {(folder.Path() / "folder.kubro").string(), "is a folder"},
        {(folder.Path() / "fifo.kubro").string(), "is a FIFO"},
        {"/dev/null", "is a device"},
    };
    for (const auto& [target, reason] : cases) {
        const ProgramResult run = RunProgram({bench, "--sample", "--output", target});
        EXPECT_EQ(run.exitStatus, 1) << target;
        EXPECT_NE(run.output.find(target + ": " + reason), std::string::npos) << run.output;
    }
    // A folder given as the target must not be taken as a place to put the file in.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "folder.kubro"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"fifo.kubro", "folder.kubro"}));
}

// A file size limit makes the export's writes fail part way.
TEST_F(ExportBenchTargetTest, AFailedExportKeepsTheOldFileAndLeavesNothingElse) {
    const auto target = folder.Path() / "house.kubro";
    testsupport::WriteText(target, "old stream");
    // The limit of 65536 bytes is set for the started program alone, so the test can still write
    // its own files. The 20000 triangles are there to make the stream outgrow it.
    const ProgramResult run = RunProgram(
        {"/usr/bin/prlimit", "--fsize=65536", bench, "--triangles", "20000", "--output", target.string()});
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_NE(run.output.find("the export to " + target.string() + " failed"), std::string::npos)
        << run.output;
    EXPECT_EQ(testsupport::ReadText(target), "old stream");
    EXPECT_EQ(Names(), std::vector<std::string>{"house.kubro"});
}

} // namespace
