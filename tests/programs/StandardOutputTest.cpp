// Every program of the project whose standard output cannot be written ends with status 1 and one
// line on stderr that names standard output and the reason, instead of a success or a silent failure.
#include <gtest/gtest.h>

#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace {

// Crosses a table of command lines with two unusable outputs and checks that each run fails with
// the same kind of line. The export at the start must succeed first, because the kubro-dump rows
// read the stream it writes and would otherwise fail for want of input.
TEST(StandardOutputTest, EachProgramReportsAnOutputThatCannotBeWritten) {
    const testsupport::TemporaryFolder folder;
    const std::string stream = (folder.Path() / "sample.kubro").string();
    const std::string host = testsupport::BuiltProgram("simhost/kubro-host");
    const std::string prefs = (folder.Path() / "prefs.json").string();
    ASSERT_EQ(testsupport::RunProgram({host, "--prefs", prefs, "--sample", "--accept", "save-as", stream})
                  .exitStatus,
              0);
    const std::string dump = testsupport::BuiltProgram("tools/kubro-dump");
    const struct {
        const char* program;
        std::vector<std::string> arguments;
    } programs[] = {
        {"kubro-host", {host, "--prefs", prefs, "describe"}},
        {"kubro-host", {host, "--help"}},
        {"kubro-host", {host, "--prefs", prefs, "--sample", "--accept", "save-as", stream}},
        {"kubro-dump", {dump, "--summary", stream}},
        {"kubro-dump", {dump, stream}},
        {"kubro-export-bench",
         {testsupport::BuiltProgram("bench/kubro-export-bench"), "--sample", "--output",
          (folder.Path() / "bench.kubro").string()}},
    };
    // Opening /dev/full succeeds and each write to it fails with ENOSPC, while writing to a closed
    // descriptor gives EBADF; the reasons are the system's texts for these two errors.
    const std::pair<std::string, std::string> outputs[] = {
        {"/dev/full", "No space left on device"}, {"", "Bad file descriptor"}, // closed
    };
    for (const auto& program : programs)
        for (const auto& [output, reason] : outputs) {
            // The last argument labels the run, so the first row reads "describe > /dev/full".
            SCOPED_TRACE(program.arguments.back() + " > " + (output.empty() ? "closed" : output));
            const testsupport::ProgramResult run =
                testsupport::RunProgramWithOutput(program.arguments, output);
            EXPECT_EQ(run.exitStatus, 1) << run.output;
            const std::string line =
                std::string(program.program) + ": standard output cannot be written: " + reason + "\n";
            EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
            // Equal first and last positions mean the line occurs once. An absent line would pass
            // here too, as both searches then give npos, so the check above is needed as well.
            EXPECT_EQ(run.output.find(line), run.output.rfind(line)) << run.output;
        }
}

} // namespace
