// kubro-host's save-as refuses a target that is one of the files the command reads, however it is
// spelt: nothing is written and the file stays as it was.
#include <unistd.h>

#include <gtest/gtest.h>

#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace {

// Runs the built kubro-host once per table row, with save-as aimed at a file that the same command
// line reads, and expects exit status 64, a message naming that input, and unchanged files. The
// model is reached by four spellings: its own path, a detour through sub/.., a symbolic link and a
// hard link. The other rows aim at the preference file, whether present or not yet there, the
// answer file and the add-on. The rows share one set of inputs in a temporary folder, so each row
// must leave them intact for the next.
TEST(OwnInputsTest, ASaveAsOverAFileThatTheCommandReadsIsBadUsage) {
    testsupport::TemporaryFolder folder;
    const auto path = [&folder](const std::string& name) { return (folder.Path() / name).string(); };
    const std::string model = path("m.obj"), prefs = path("prefs.json"), answers = path("answers.json");
    const std::string addOn = path("addon.so");
    std::filesystem::copy_file("/usr/share/assimp/models/OBJ/box.obj", model);
    std::filesystem::copy_file(testsupport::BuiltProgram("src/KUBRO_export_ac29_x64.so"), addOn);
    testsupport::WriteText(prefs, "{}");
    testsupport::WriteText(answers, R"({"answers": [{"dialog": 32505, "actions": [{"click": 1}]}]})");
    std::filesystem::create_directory(path("sub"));
    std::filesystem::create_symlink(model, path("link.kubro"));
    // A hard link has no link text to resolve: its canonical path still differs from the model's,
    // so comparing paths cannot match the two. They share the device and inode.
    ASSERT_EQ(::link(model.c_str(), path("hard.kubro").c_str()), 0);
    const struct {
        std::vector<std::string> arguments; // before save-as TARGET
        std::string target;
        std::string named; // what the message names: "the model m.obj"
    } cases[] = {
        {{"--prefs", prefs, "--scene", model, "--accept"}, model, "the model " + model},
        {{"--prefs", prefs, "--scene", model, "--accept"}, path("sub/../m.obj"), "the model " + model},
        {{"--prefs", prefs, "--scene", model, "--accept"}, path("link.kubro"), "the model " + model},
        {{"--prefs", prefs, "--scene", model, "--accept"}, path("hard.kubro"), "the model " + model},
        {{"--prefs", prefs, "--accept"}, prefs, "the preference file " + prefs},
        // A preference file that is not there yet would be written over the stream at the end.
        {{"--prefs", path("new.json"), "--accept"},
         path("sub/../new.json"),
         "the preference file " + path("new.json")},
        {{"--prefs", prefs, "--answers", answers}, answers, "the answer file " + answers},
        {{"--prefs", prefs, "--addon", addOn, "--accept"}, addOn, "the add-on " + addOn},
    };
    const auto contents = [&] {
        return testsupport::ReadText(model) + testsupport::ReadText(prefs) + testsupport::ReadText(answers);
    };
    // The add-on is compared once after the loop, apart from contents(), which joins the text
    // inputs for each row.
    const std::string addOnBytes = testsupport::ReadText(addOn);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.target);
        const std::string before = contents();
        std::vector<std::string> arguments{testsupport::BuiltProgram("simhost/kubro-host")};
        arguments.insert(arguments.end(), testCase.arguments.begin(), testCase.arguments.end());
        arguments.insert(arguments.end(), {"save-as", testCase.target});
        const testsupport::ProgramResult run = testsupport::RunProgram(arguments);
        EXPECT_EQ(run.exitStatus, 64) << run.output;
        EXPECT_NE(run.output.find("kubro-host: save-as " + testCase.target + ": the target is " +
                                  testCase.named + ", which this command reads; name another file\n"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(contents(), before);
        // Replacing the link with a new regular file would leave the model's bytes as they were,
        // so contents() alone would not notice it.
        EXPECT_TRUE(std::filesystem::is_symlink(path("link.kubro")));
        EXPECT_FALSE(std::filesystem::exists(path("new.json")));
    }
    EXPECT_EQ(testsupport::ReadText(addOn), addOnBytes);
}

} // namespace
