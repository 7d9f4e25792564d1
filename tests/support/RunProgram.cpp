/*
 * Spawns a program with its output sent to a temporary file, waits for it to end, and reads the
 * file back. With a file rather than a pipe, the child cannot block on output that nobody is
 * reading yet.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TemporaryFolder.h"

extern char** environ;

namespace testsupport {

ProgramResult RunProgram(const std::vector<std::string>& arguments) {
    TemporaryFolder folder;
    const std::string outputFile = (folder.Path() / "output").string();
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This must follow the open: standard error then shares the file and its write position, and
    // the two outputs do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    ProgramResult result;
    // The path is used as given, with no search through PATH. If the spawn fails, the status stays
    // -1 and the output is empty.
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0) {
        }
        if (WIFEXITED(status))
            result.exitStatus = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.output = ReadText(outputFile);
    return result;
}

std::string BuiltProgram(const std::string& relativePath) {
    return std::string(KUBRO_BINARY_DIR) + "/" + relativePath;
}

} // namespace testsupport
