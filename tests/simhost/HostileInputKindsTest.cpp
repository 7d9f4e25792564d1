// kubro-host on a model file that is no regular file: refused at once, before any reader opens it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "EnvironmentVariableScope.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace {

// Each path goes to a fresh run as --scene, and the exit status and message must both come from
// the check of the file's kind. No FIFO here gets a writer, so a reader that opened one would
// block instead of failing.
TEST(HostileInputKindsTest, AModelThatIsNoRegularFileIsRefusedAtOnce) {
    testsupport::TemporaryFolder folder;
    // Were the file opened, the import's watchdog would end the program after this long.
    const testsupport::EnvironmentVariableScope watchdog{"KUBRO_IMPORT_SECONDS", "1"};
    // Two names with different extensions and one with none, so the refusal cannot depend on how
    // the name picks a reader.
    for (const char* name : {"model.obj", "scene.json", "model"})
        ASSERT_EQ(::mkfifo((folder.Path() / name).c_str(), 0600), 0);
    // A folder ends with 64, the status of a bad command line, and with other words than the 1 for
    // a FIFO or device.
    std::filesystem::create_directory(folder.Path() / "folder.obj");
    const struct {
        std::string model;
        int status;
        std::string message;
    } cases[] = {
        {"model.obj", 1, "kubro-host: MODEL: is not a regular file\n"},
        {"model", 1, "kubro-host: MODEL: is not a regular file\n"},
        {"scene.json", 1, "kubro-host: MODEL: is not a regular file\n"},
        {"/dev/zero", 1, "kubro-host: MODEL: is not a regular file\n"},
        {"folder.obj", 64, "--scene: File is actually a directory: MODEL\n"},
    };
    for (const auto& testCase : cases) {
        // An absolute model such as /dev/zero is taken as it stands; the others lie in the test's
        // folder.
        const std::string model =
            testCase.model.front() == '/' ? testCase.model : (folder.Path() / testCase.model).string();
        SCOPED_TRACE(model);
        const testsupport::ProgramResult run =
            testsupport::RunProgram({testsupport::BuiltProgram("simhost/kubro-host"), "--prefs",
                                     (folder.Path() / "prefs.json").string(), "--scene", model, "describe"});
        EXPECT_EQ(run.exitStatus, testCase.status) << run.output;
        std::string message = testCase.message;
        message.replace(message.find("MODEL"), 5, model);
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    }
}

} // namespace
