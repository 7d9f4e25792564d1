/*
 * Starts a program with posix_spawn, waits for it and reads back what it wrote. Output goes to a
 * file in a temporary folder instead of a pipe, so a program that writes a lot cannot block on a
 * reader that is still waiting for its end. The two public ways to run differ only in the
 * descriptor actions that they prepare.
 */
#include "RunProgram.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TemporaryFolder.h"

extern char** environ;

namespace testsupport {

namespace {

// Starts the program with `actions` for its descriptors and every signal at its default action, as a
// shell would, and waits for it.
ProgramResult SpawnAndWait(const std::vector<std::string>& arguments,
                           const posix_spawn_file_actions_t& actions) {
    std::vector<char*> argv;
    // The pointers refer to the caller's strings, which outlive the spawn; the cast only satisfies
    // the signature. The first argument must be the program's path, as posix_spawn does not search
    // PATH.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t every;
    sigfillset(&every);
    posix_spawnattr_setsigdefault(&attributes, &every);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    ProgramResult result;
    // An exit with 3 gives exitStatus 3 and endingSignal 0; an end by signal 15 gives -1 and 15; a
    // spawn that fails leaves -1 and 0.
    if (posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ) == 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0) {
        }
        if (WIFEXITED(status))
            result.exitStatus = WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            result.endingSignal = WTERMSIG(status);
    }
    posix_spawnattr_destroy(&attributes);
    return result;
}

} // namespace

ProgramResult RunProgram(const std::vector<std::string>& arguments) {
    TemporaryFolder folder;
    const std::string outputFile = (folder.Path() / "output").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order added. Duplicating the opened descriptor makes both streams
    // share one file position, so neither overwrites the other's text.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    ProgramResult result = SpawnAndWait(arguments, actions);
    posix_spawn_file_actions_destroy(&actions);
    result.output = ReadText(outputFile);
    return result;
}

ProgramResult RunProgramWithOutput(const std::vector<std::string>& arguments, const std::string& output) {
    TemporaryFolder folder;
    const std::string errorFile = (folder.Path() / "errors").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opened without O_CREAT or O_TRUNC: a named output must already exist, and its content is not
    // cut first.
    if (output.empty())
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    ProgramResult result = SpawnAndWait(arguments, actions);
    posix_spawn_file_actions_destroy(&actions);
    // Read before the return, since the folder and the file go with this scope.
    result.output = ReadText(errorFile);
    return result;
}

std::string BuiltProgram(const std::string& relativePath) {
    return std::string(KUBRO_BINARY_DIR) + "/" + relativePath;
}

} // namespace testsupport
