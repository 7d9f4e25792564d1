// kubro-host on the real deliverables: the Save As through the add-on's own entry functions, handler,
// settings dialog and export, answered from scripts; its exit statuses and failure lines.
#include <algorithm>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DeepJson.h"
#include "RunProgram.h"
#include "StreamReader.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::ProgramResult;

// Runs the built kubro-host as a separate process and judges it by exit status, output and the
// files it leaves. Host starts the program, WriteAnswers makes the script that stands in for a
// user, and Stream decodes an exported file so that a test can look into it. They share one
// temporary folder per test, so runs within a test see the preferences and files of earlier runs,
// while tests do not see each other's.
class KubroHostTest : public ::testing::Test {
protected:
    // With the test's own preference file unless the arguments name one.
    ProgramResult Host(std::vector<std::string> arguments,
                       const std::string& program = testsupport::BuiltProgram("simhost/kubro-host")) {
        // --prefs is looked for anywhere in the list. The default goes in front because it must
        // precede the command, and the program's path is inserted last so that it ends up first.
        if (std::find(arguments.begin(), arguments.end(), "--prefs") == arguments.end())
            arguments.insert(arguments.begin(), {"--prefs", Path("prefs.json")});
        arguments.insert(arguments.begin(), program);
        return testsupport::RunProgram(arguments);
    }

    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

    // The script has one fixed path, so each call replaces the one before. The unnamed stream
    // closes at the end of its statement, which puts the text on disk before the host starts.
    std::string WriteAnswers(const std::string& json) {
        const std::string path = Path("answers.json");
        std::ofstream(path) << json;
        return path;
    }

    // Reads the whole file as bytes, in binary mode. A file that cannot be opened gives an empty
    // vector, not an error here, so callers check the run's status first.
    nlohmann::json Stream(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        return streamreader::ReadStream(bytes);
    }

    testsupport::TemporaryFolder folder;
};

// One script answers the dialogs for all three generations, and the stream must carry the
// generation asked for as well as filled lights, cameras and shaders.
TEST_F(KubroHostTest, SaveAsWritesEverySectionThroughEachGenerationsDeliverable) {
    const std::string answers = std::string(KUBRO_SOURCE_DIR) + "/simhost/answers/every-section.json";
    for (const int generation : {21, 24, 29}) {
        SCOPED_TRACE(generation);
        const ProgramResult run = Host({"--generation", std::to_string(generation), "--sample", "--answers",
                                        answers, "save-as", Path("sample.kubro")});
        // An assertion, because all three runs write the same file: after a failed run, Stream
        // could read the one left by the generation before.
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        const nlohmann::json stream = Stream("sample.kubro");
        EXPECT_EQ(stream["header"]["hostGeneration"], generation);
        // The built-in sample has no file to be named after; the next test shows the name that a
        // scene file gives.
        EXPECT_EQ(stream["header"]["projectName"], "ArchiCAD Model");
        EXPECT_FALSE(stream["lights"].empty());
        EXPECT_FALSE(stream["cameras"].empty());
        EXPECT_FALSE(stream["shadersCinema4D"].empty());
    }
}

// The preference file does not exist yet, so --accept is tried here on a first start, with no
// script.
TEST_F(KubroHostTest, AcceptKeepsTheStoredSettingsAndTheSceneFileNamesTheProject) {
    const std::string scene = Path("house.json");
    // The smallest useful scene: one body with one triangle. Its polygon counts vertices from 1,
    // so 1, 2, 3 are the three points listed.
    std::ofstream(scene) << R"({"elements": [{"type": 1, "bodies": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]],
                               "polygons": [{"vertices": [1, 2, 3]}]}]}]})";
    const ProgramResult run = Host({"--scene", scene, "--accept", "save-as", Path("house.kubro")});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const nlohmann::json stream = Stream("house.kubro");
    // The project takes the file's name with its extension, without the folder.
    EXPECT_EQ(stream["header"]["projectName"], "house.json");
    EXPECT_TRUE(stream["lights"].empty());
}

// The table fixes what each status means to a calling script: 0 for success, 1 for a command that
// failed, 2 for a cancelled save, 64 for a bad command line or answer script. The same click on
// item 2 gives 1 under settings and 2 under save-as. An empty line is found in any output, so such
// rows check the status alone.
TEST_F(KubroHostTest, ExitStatusesAndFailureLines) {
    const struct {
        std::vector<std::string> arguments;
        std::string answers;
        int status;
        std::string line;
    } cases[] = {
        {{"describe"}, "", 0, "Kubro File Exporter"},
        {{"--accept", "settings"}, "", 0, ""},
        {{"--accept", "menu", "2"}, "", 0, ""},
        {{"--answers", "ANSWERS", "settings"},
         R"({"answers": [{"dialog": 32505, "actions": [{"click": 2}]}]})",
         1,
         "kubro-host: settings failed: APIERR_GENERAL (0x81060001)"},
        {{"--answers", "ANSWERS", "save-as", "OUT"},
         R"({"answers": [{"dialog": 32505, "actions": [{"click": 2}]}]})",
         2,
         "cancelled: APIERR_CANCEL (0x81060003)"},
        {{"--answers", "ANSWERS", "settings"},
         R"({"answers": [{"dialog": 32505, "actions": [{"set": 18, "value": 5}]}]})",
         64,
         "answers.json: /answers/0/actions/0: dialog 32505, item 18 (real edit): the item is disabled"},
        {{"--answers", "ANSWERS", "settings"},
         R"({"answers": []})",
         64,
         "no answer is left for dialog 32505"},
        {{"save-as"}, "", 64, "FILE is required"},
        {{"--generation", "30", "describe"}, "", 64, "--generation"},
        {{"--sample", "--scene", "x.json", "describe"}, "", 64, "--scene"},
        {{"--addon", "/dev/null", "describe"}, "", 1, "cannot load the add-on"},
        {{"--accept", "save-as", "DIR"}, "", 1, ": not a regular file"},
        {{"--accept", "save-as", "/nonexistent/folder/out.kubro"},
         "",
         1,
         "kubro-host: save-as /nonexistent/folder/out.kubro failed: APIERR_GENERAL"},
    };
    for (const auto& testCase : cases) {
        std::vector<std::string> arguments = testCase.arguments;
        for (std::string& argument : arguments) {
            // The placeholders are compared whole, and the script is written only for rows that
            // name it.
            if (argument == "ANSWERS")
                argument = WriteAnswers(testCase.answers);
            else if (argument == "OUT")
                argument = Path("out.kubro");
            else if (argument == "DIR")
                argument = folder.Path().string();
        }
        SCOPED_TRACE(arguments.back());
        const ProgramResult run = Host(arguments);
        EXPECT_EQ(run.exitStatus, testCase.status) << run.output;
        EXPECT_NE(run.output.find(testCase.line), std::string::npos) << run.output;
    }
}

// Each row is one run whose status and message are both checked, and no row may leave an export
// behind. Rows with status 0 are here for their warnings: the input was usable, but the user has
// to be told something.
TEST_F(KubroHostTest, EveryBadInputIsRefusedWithAMessageAndItsStatus) {
    const std::string deep = testsupport::DeeplyNestedArrays();
    // The pointer of the 65th level: five places to the value, then 59 array positions.
    const std::string deepPointer =
        testsupport::PointerThroughFirstPositions("/answers/0/actions/0/value", 59);
    // The depth counts the outermost object as level 1. The second row's value at /answers/1 is
    // level 3, so 62 more positions reach 65; the third row's key lies at level 7, so 58 do. In
    // that pointer "/" becomes ~1 and "~" becomes ~0, as JSON Pointer demands. The dialog
    // 4294999801 is 2^32 + 32505: cut to 32 bits it would pass as the real dialog 32505.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::string answers; // the script that ANSWERS names
        int status;
        std::string line;
        bool elsewhere = false; // a copy of kubro-host in a build folder (BUILD) without deliverables
    } cases[] = {
        {"depth",
         {"--answers", "ANSWERS", "save-as", "OUT"},
         R"({"answers":[{"dialog":32505,"actions":[{"set":18,"value":)" + deep + "}]}]}",
         64,
         "answers.json: " + deepPointer + ": nested deeper than 64 levels\n"},
        {"depth after a closed array",
         {"--answers", "ANSWERS", "save-as", "OUT"},
         R"({"answers":[[1],)" + deep + "]}",
         64,
         "answers.json: " + testsupport::PointerThroughFirstPositions("/answers/1", 62) + ": nested deeper"},
        {"depth under a key of / and ~",
         {"--answers", "ANSWERS", "save-as", "OUT"},
         R"({"answers":[{"dialog":32505,"actions":[{"set":18,"value":{"De/ep~":)" + deep + "}}]}]}",
         64,
         "answers.json: " +
             testsupport::PointerThroughFirstPositions("/answers/0/actions/0/value/De~1ep~0", 58) +
             ": nested deeper"},
        {"read error",
         {"--answers", "/proc/self/mem", "save-as", "OUT"},
         "",
         64,
         "kubro-host: /proc/self/mem: cannot be read: Input/output error"},
        {"read error", {"--prefs", "DIR", "describe"}, "", 1, "the preference file DIR: not a regular file"},
        {"FIFO", {"--answers", "FIFO", "save-as", "OUT"}, "", 64, "kubro-host: FIFO: not a regular file"},
        {"FIFO",
         {"--prefs", "FIFO", "describe"},
         "",
         1,
         "kubro-host: the preference file FIFO: not a regular file"},
        {"FIFO",
         {"--addon", "FIFO", "describe"},
         "",
         1,
         "kubro-host: cannot load the add-on: FIFO: not a regular file"},
        {"range",
         {"--answers", "ANSWERS", "save-as", "OUT"},
         R"({"answers": [{"dialog": 4294999801, "actions": []}]})",
         64,
         "answers.json: /answers/0/dialog: a dialog number from 1 to 2147483647"},
        {"range",
         {"--answers", "ANSWERS", "save-as", "OUT"},
         R"({"answers": [{"dialog": 9223372036854775807, "actions": []}]})",
         64,
         "answers.json: /answers/0/dialog: a dialog number from 1 to 2147483647"},
        {"not JSON",
         {"--answers", "ANSWERS", "save-as", "OUT"},
         R"({"answers": [x]})",
         64,
         "answers.json: not JSON at byte 14: syntax error while parsing value"},
        {"NUL in a text",
         {"--answers", "ANSWERS", "settings"},
         R"({"answers": [{"dialog": 32505, "actions": [{"set": 6, "value": "a\u0000b"}]}]})",
         64,
         "answers.json: /answers/0/actions/0: item 6 has no entry \"a\\u0000b\"\n"},
        {"empty target",
         {"--sample", "--accept", "save-as", ""},
         "",
         64,
         "kubro-host: save-as: the target is empty"},
        {"menu item",
         {"menu", "0"},
         "",
         64,
         "kubro-host: menu 0: the add-on's menu has no item 0; its items are 1 \"Send 3D to CINEMA 4D\", 2 "
         "\"-\""},
        {"menu item", {"menu", "7"}, "", 64, "has no item 7; its items are"}, // one past the last
        {"menu item", {"menu", "99"}, "", 64, "has no item 99; its items are"},
        {"menu item", {"menu", "-1"}, "", 64, "has no item -1; its items are"},
        {"store fails",
         {"--prefs", "/proc/kubro.json", "--accept", "save-as", "OUT"},
         "",
         1,
         "kubro-host: debug: the preference file /proc/kubro.json cannot be written: its lock file "
         "/proc/kubro.json.lock cannot be taken: No such file or directory\n"
         "kubro-host: save-as OUT failed: APIERR_GENERAL"},
        {"store fails",
         {"--prefs", "/proc/kubro.json", "--accept", "settings"},
         "",
         1,
         "kubro-host: debug: the preference file /proc/kubro.json cannot be written: its lock file "
         "/proc/kubro.json.lock cannot be taken: No such file or directory\n"
         "kubro-host: settings failed: APIERR_GENERAL"},
        {"not built",
         {"--generation", "21", "describe"},
         "",
         1,
         "kubro-host: cannot load the add-on: BUILD/src/KUBRO_export_ac21_x64.so is not built; build it "
         "with: "
         "cmake --build BUILD --target KUBRO_export_ac21_x64\n",
         true},
        {"the value refused",
         {"--answers", "ANSWERS", "settings"},
         R"({"answers": [{"dialog": 32505, "actions": [{"click": 40000}]}]})",
         64,
         "answers.json: /answers/0/actions/0: an item number from 1 to 32767, not 40000\n"},
        {"a long value refused",
         {"--answers", "ANSWERS", "settings"},
         R"({"answers": [{"dialog": 32505, "actions": [{"set": 6, "value": ")" + std::string(5000000, 'x') +
             R"("}]}]})",
         64,
         "answers.json: /answers/0/actions/0: item 6 has no entry \"" + std::string(60, 'x') +
             "... (5000000 bytes)\"\n"},
        {"debug output after a success",
         {"--prefs", "ANSWERS", "--accept", "settings"},
         R"({"domain 0": {"Kubro": {"Export Unit": 9}}})",
         0,
         "kubro-host: the add-on wrote debug output; -v shows it\n"},
        {"answers left",
         {"--answers", "ANSWERS", "settings"},
         R"({"answers": [{"dialog": 32505, "actions": [{"click": 1}]}, {"fileDialog": null}]})",
         0,
         "kubro-host: warning: ANSWERS: 1 answer was not used: /answers/1 (a file dialog)"},
    };
    const std::string fifo = Path("fifo");
    // Nothing ever writes to this FIFO, so a host that opened it for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(folder.Path() / "build" / "simhost");
    // canonical needs a path that exists, so the folders are made first. It resolves symbolic
    // links, and the expected message holds this resolved form.
    const std::filesystem::path build = std::filesystem::canonical(folder.Path() / "build");
    const std::string elsewhere = (build / "simhost" / "kubro-host").string();
    // The copy lies in simhost under a build folder that has no src, so the deliverable that the
    // message names is surely not there.
    std::filesystem::copy_file(testsupport::BuiltProgram("simhost/kubro-host"), elsewhere);
    for (const auto& testCase : cases) {
        // Written for every row, even when empty. One row passes this file as --prefs, so it
        // serves as a preference file as well, and the next row must not inherit what that run
        // left.
        const std::string answers = WriteAnswers(testCase.answers);
        // Works on arguments and expected lines alike, so both name the same paths, and replaces
        // placeholders inside longer texts too. The search goes on behind the inserted value, so a
        // value that contains its own placeholder is not expanded without end. Names later in the
        // list are also looked for in values already inserted, so a new placeholder must be a word
        // that no path contains.
        const auto placed = [&](std::string text) {
            for (const auto& [name, value] : {std::pair<std::string, std::string>{"ANSWERS", answers},
                                              {"OUT", Path("out.kubro")},
                                              {"DIR", folder.Path().string()},
                                              {"FIFO", fifo},
                                              {"BUILD", build.string()}})
                for (std::size_t at = 0; (at = text.find(name, at)) != std::string::npos; at += value.size())
                    text.replace(at, name.size(), value);
            return text;
        };
        std::vector<std::string> arguments;
        for (const std::string& argument : testCase.arguments)
            arguments.push_back(placed(argument));
        // Several rows share a label, so the last argument is added to tell them apart.
        SCOPED_TRACE(std::string(testCase.what) + ": " + arguments.back());
        const ProgramResult run = testCase.elsewhere ? Host(arguments, elsewhere) : Host(arguments);
        EXPECT_EQ(run.exitStatus, testCase.status) << run.output;
        EXPECT_NE(run.output.find(placed(testCase.line)), std::string::npos) << run.output;
        // Checked for the status 0 rows too: settings must not export. As no row creates the file,
        // it needs no removal between rows.
        EXPECT_FALSE(std::filesystem::exists(Path("out.kubro"))) << run.output;
    }
}

// Two runs on one folder: the first finds a file that is no JSON at all, the second a file that
// parses but holds parts the host cannot use. Both must succeed and keep the original bytes under
// a new name.
TEST_F(KubroHostTest, ADamagedPreferenceFileIsKeptBesideTheOneWrittenAndItsValidRestStays) {
    // The text breaks off after the last "[", so it is not JSON as a whole, and 100000 nested
    // arrays lie before the break. The reader has to get through them, and the expected message
    // speaks of the syntax.
    const std::string damaged = R"({"domain 0": {"Kubro": {"Export Unit": 4, "C4D Path": )" +
                                std::string(100000, '[') + std::string(100000, ']') +
                                R"(}, "Other": 7}, "domain 1": [)";
    std::ofstream(Path("prefs.json")) << damaged;
    const ProgramResult broken = Host({"--accept", "settings"});
    EXPECT_EQ(broken.exitStatus, 0) << broken.output;
    EXPECT_NE(broken.output.find("kubro-host: the preference file is damaged: " + Path("prefs.json") +
                                 ": not JSON at byte "),
              std::string::npos)
        << broken.output;
    EXPECT_NE(broken.output.find("kubro-host: the damaged preference file " + Path("prefs.json") +
                                 " is kept as " + Path("prefs.json") + ".damaged\n"),
              std::string::npos)
        << broken.output;
    // The kept file is compared byte for byte, so a copy that was cut short or written anew from
    // the parsed part would fail.
    std::ifstream kept(Path("prefs.json.damaged"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);

    // A damaged part costs only itself: the unit stays, the deep value and the key "Other" are left out.
    std::ofstream(Path("prefs.json")) << R"({"domain 0": {"Kubro": {"Export Unit": 4, "C4D Path": )" +
                                             std::string(100000, '[') + std::string(100000, ']') +
                                             R"(}, "Other": 7}})";
    // The copy from the first run still exists, so this one must become .damaged-2; reusing the
    // name would destroy the earlier copy.
    const ProgramResult part = Host({"-v", "--accept", "settings"});
    EXPECT_EQ(part.exitStatus, 0) << part.output;
    // Only the start of the pointer is compared: it names the damaged value and shows that the
    // path leads down into its arrays.
    EXPECT_NE(part.output.find("/domain 0/Kubro/C4D Path/0/0/"), std::string::npos) << part.output;
    EXPECT_NE(part.output.find("is kept as " + Path("prefs.json") + ".damaged-2"), std::string::npos)
        << part.output;
    std::ifstream written(Path("prefs.json"));
    // parse throws on invalid text, so this line also proves that the host replaced the file with
    // whole JSON.
    const nlohmann::json stored = nlohmann::json::parse(written);
    EXPECT_EQ(stored["domain 0"]["Kubro"]["Export Unit"], 4);
    EXPECT_FALSE(stored["domain 0"].contains("Other"));
}

// A preference file under /proc makes the store fail for every user, root included, as no file can
// be created there. That gives one known debug line to look for.
TEST_F(KubroHostTest, TheDebugOutputComesAsItIsWrittenWithVerboseAndOnce) {
    const ProgramResult run = Host({"--prefs", "/proc/kubro.json", "-v", "--accept", "settings"});
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    const std::string line = "kubro-host: debug: the preference file /proc/kubro.json cannot be written";
    const std::size_t first = run.output.find(line);
    ASSERT_NE(first, std::string::npos) << run.output;
    // The search starts one character past the first hit. A second hit would mean that the line
    // was shown as it was written and again at the end of the run.
    EXPECT_EQ(run.output.find(line, first + 1), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("debug: \n"), std::string::npos) << run.output; // no empty line
}

// The program is spawned by hand because its output must go to a pipe that nobody reads, whereas
// RunProgram collects it. Each write then fails, and the export must still be completed.
TEST_F(KubroHostTest, AClosedPipeEndsNoExport) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]); // the reader is gone before a line is written
    const std::string program = testsupport::BuiltProgram("simhost/kubro-host");
    const std::string prefs = Path("prefs.json"), target = Path("piped.kubro");
    // The pointers refer to the three strings above, which must outlive the spawn. The cast is
    // needed because posix_spawn takes char*, though it does not change the text.
    std::vector<char*> argv;
    for (const std::string* argument : {&program, &prefs, &target})
        argv.push_back(const_cast<char*>(argument->c_str()));
    char prefsOption[] = "--prefs", sample[] = "--sample", accept[] = "--accept", saveAs[] = "save-as";
    // The options stand before the command and its target last, and the list must end with a null
    // pointer.
    char* arguments[] = {argv[0], prefsOption, argv[1], sample, accept, saveAs, argv[2], nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams go to the dead pipe, so the host cannot report the failure on standard error
    // either.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    // The program starts with SIGPIPE as a shell would give it, whatever this test process does with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec. If this process ignored SIGPIPE, the child
    // would inherit that, and the test would pass without the host doing anything about the signal
    // itself.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without this flag the set of signals given above has no effect.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    // posix_spawn returns the error number itself and does not report it through errno, so 0 is
    // the only success.
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, &attributes, arguments, environ), 0);
    ::close(pipeEnds[1]);
    int status = 0;
    // waitpid returns -1 when a signal interrupts it, so the wait is repeated until the child's
    // status is there.
    while (::waitpid(child, &status, 0) < 0) {
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The stream is written; the "wrote" line that no reader took makes the status a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    // The target has to decode as a stream, so status 1 stands for the lost output line, not for a
    // broken export.
    EXPECT_FALSE(Stream("piped.kubro").empty());
}

// --help must win over missing arguments: save-as without its file ends with 64 in the table
// above, but with --help it ends with 0.
TEST_F(KubroHostTest, HelpOnEveryCommand) {
    for (const char* command : {"describe", "save-as", "settings", "menu"}) {
        const ProgramResult run = Host({command, "--help"});
        EXPECT_EQ(run.exitStatus, 0) << command;
        EXPECT_NE(run.output.find("Usage"), std::string::npos) << run.output;
    }
}

} // namespace
