// kubro-host on JSON files with a NUL byte after a valid value: the whole file is read, and the text
// after the value is refused at the NUL's byte.
#include <gtest/gtest.h>

#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace {

using namespace std::string_literals;

TEST(HostileInputNulTest, TextAfterANulByteIsRefusedAtItsByte) {
    testsupport::TemporaryFolder folder;
    const std::string file = (folder.Path() / "input.json").string();
    const std::string prefs = (folder.Path() / "prefs.json").string();
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> arguments; // FILE: the file that holds the text
        int status;
        std::string message;
    } cases[] = {
        {"scene",
         "{}\0{\"elements\": 7}"s,
         {"--prefs", prefs, "--scene", "FILE", "describe"},
         1,
         "kubro-host: FILE: not valid JSON: a NUL byte at byte 3, after the JSON value\n"},
        {"answers",
         "{\"answers\": []}\0{\"answers\": [{\"dialog\": 32505, \"actions\": []}]}"s,
         {"--prefs", prefs, "--answers", "FILE", "settings"},
         64,
         "kubro-host: FILE: not JSON at byte 16: a NUL byte after the JSON value\n"},
        {"answers ending in a NUL",
         "{\"answers\": []} \n\0"s,
         {"--prefs", prefs, "--answers", "FILE", "settings"},
         64,
         "kubro-host: FILE: not JSON at byte 18: a NUL byte after the JSON value\n"},
        {"preferences",
         "{\"domain 0\": {\"Kubro\": {\"Export Unit\": 4}}}\0garbage"s,
         {"--prefs", "FILE", "--accept", "settings"},
         0,
         "kubro-host: the preference file is damaged: FILE: not JSON at byte 44: a NUL byte after the JSON "
         "value; starting from empty preferences"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        testsupport::WriteText(file, testCase.text);
        std::filesystem::remove(file + ".damaged");
        std::vector<std::string> arguments{testsupport::BuiltProgram("simhost/kubro-host")};
        for (const std::string& argument : testCase.arguments)
            arguments.push_back(argument == "FILE" ? file : argument);
        const testsupport::ProgramResult run = testsupport::RunProgram(arguments);
        EXPECT_EQ(run.exitStatus, testCase.status) << run.output;
        std::string message = testCase.message;
        message.replace(message.find("FILE"), 4, file);
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    }
    // The damaged preference file is kept whole, its bytes after the NUL among them.
    EXPECT_EQ(testsupport::ReadText(file + ".damaged"),
              "{\"domain 0\": {\"Kubro\": {\"Export Unit\": 4}}}\0garbage"s);
}

} // namespace
