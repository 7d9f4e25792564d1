// Runs a program of the build, without a shell, and gives its exit status and output.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct ProgramResult {
    int exitStatus = -1;  // -1 when it did not exit normally
    int endingSignal = 0; // the signal that ended it, 0 when it exited
    std::string output;   // standard output and standard error together
};

// The program starts with every signal's default action, as a shell would start it.
ProgramResult RunProgram(const std::vector<std::string>& arguments);

// Runs it with its standard output on the file `output`, or closed when `output` is empty: the output
// that the result gives is its standard error alone.
ProgramResult RunProgramWithOutput(const std::vector<std::string>& arguments, const std::string& output);

// A program built into the build folder, for example "tools/kubro-dump".
std::string BuiltProgram(const std::string& relativePath);

} // namespace testsupport
