// kubro-host: plays the host. It loads a deliverable, exchanges the tables, calls describe, register
// and initialize, runs one command through the installed handlers, and calls release.
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "ExitStatus.h"
#include "HostSession.h"
#include "Messages.h"
#include "Printable.h"
#include "ProgressDisplay.h"
#include "ScriptAnswers.h"
#include "Signals.h"
#include "StandardStreams.h"
#include "TerminalAnswers.h"

namespace {

using namespace simhost;

// The commands, in the order --help lists them.
const CommandAdder commandAdders[] = {
    // clang-format off
    AddDescribeCommand,
    AddSaveAsCommand,
    AddSendCommand,
    AddForgetC4DCommand,
    AddSettingsCommand,
    AddCheckUpdatesCommand,
    AddMenuCommand,
    // clang-format on
};

struct AnswerOptions {
    std::filesystem::path file;
    bool accept = false;
};

std::unique_ptr<DialogAnswerer> ChooseAnswerer(const AnswerOptions& options) {
    if (!options.file.empty())
        return std::make_unique<ScriptAnswers>(ScriptAnswers::FromFile(options.file));
    if (options.accept)
        return std::make_unique<AcceptAnswers>();
    if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO))
        return std::make_unique<TerminalAnswers>(std::cin, std::cout, &TerminalPromptInterrupts());
    return nullptr; // a dialog then ends unanswered, with a line that names the options
}

// Each line of an alert's text as a line of its own.
void PrintAlertLines(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        std::fprintf(stderr, "alert: %s\n", Printable(line).c_str());
}

void ShowAlerts(HostLibrary& host) {
    host.Environment().answerAlert = [](const AlertRecord& alert) {
        PrintAlertLines(alert.title + ": " + alert.largeText);
        if (!alert.smallText.empty())
            PrintAlertLines(alert.smallText);
        return 1;
    };
}

// --verbose: the add-on's debug output as it comes, a line at a time.
void EchoDebug(std::string& pending, std::string_view piece) {
    pending += piece;
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        if (end > 0)
            PrintMessage("debug: " + pending.substr(0, end));
}

// Answers that no dialog took: the dialogs did not come as the script expected.
void WarnOfLeftOverAnswers(const DialogAnswerer* answerer, const std::filesystem::path& file) {
    const std::vector<std::string> left =
        answerer != nullptr ? answerer->LeftOver() : std::vector<std::string>{};
    if (left.empty())
        return;
    std::string listed;
    for (const std::string& answer : left)
        listed += (listed.empty() ? "" : ", ") + answer;
    PrintMessage("warning: " + file.string() + ": " + std::to_string(left.size()) +
                 (left.size() == 1 ? " answer was" : " answers were") + " not used: " + listed);
}

// Debug output that a successful command did not show: the user learns that it is there.
void MentionDebugOutput(HostLibrary& host, bool verbose) {
    if (!verbose && host.Environment().debugOutput.find_first_not_of('\n') != std::string::npos)
        PrintMessage("the add-on wrote debug output; -v shows it");
}

// The whole run, to its exit status.
int Run(int argc, char** argv) {
    KeepOutputsSafe();
    RemoveTemporariesOnTermination();
    CLI::App program{
        "Plays the building-modelling host for the Kubro exporter add-on: loads a deliverable and "
        "runs one of its commands as the host would."};
    program.set_version_flag("--version", "kubro-host 1");
    SessionOptions options;
    AnswerOptions answers;
    bool sample = false;
    int generation = 0;
    CLI::Option* generationOption =
        program.add_option("--generation", generation, "Host API generation (default 29)")
            ->check(CLI::Range(21, 29));
    program.add_option("--addon", options.addon, "The deliverable to load, in place of the build's")
        ->excludes(generationOption)
        ->check(CLI::ExistingFile);
    CLI::Option* sceneOption =
        program.add_option("--scene", options.scene, "The model: a JSON scene or any file assimp reads")
            ->check(CLI::ExistingFile);
    program.add_flag("--sample", sample, "The built-in sample building (the default)")->excludes(sceneOption);
    CLI::Option* projectOption =
        program.add_option("--project", options.project, "The project file (default: the scene file)");
    program.add_flag("--untitled", options.untitled, "A project that was never saved")
        ->excludes(projectOption);
    program.add_option("--prefs", options.preferences,
                       "The preference file (default: $XDG_CONFIG_HOME/kubro-host/preferences.json)");
    CLI::Option* answersOption =
        program
            .add_option("--answers", answers.file, "Answer the dialogs from this script (simhost/README.md)")
            ->check(CLI::ExistingFile);
    program
        .add_flag("--accept", answers.accept, "Close every dialog with OK (or Close); cancel file dialogs")
        ->excludes(answersOption);

    bool verbose = false;
    program.add_flag("-v,--verbose", verbose, "Show the add-on's debug output as it comes, on stderr");

    CommandRun run;
    for (const CommandAdder add : commandAdders)
        add(program, run);
    program.require_subcommand(1, 1);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Its refusals quote the command line.
        std::ostringstream out, refusal;
        const int status = program.exit(error, out, refusal);
        std::cout << PrintableLines(out.str());
        std::cerr << PrintableLines(refusal.str());
        return status == 0 ? ExitSuccess : ExitUsage;
    }
    if (generationOption->count() > 0)
        options.generation = generation;
    options.answers = answers.file;

    std::string pendingDebug;
    // A last debug text without its newline is shown when the command ends.
    const auto flushDebug = [&pendingDebug] {
        if (!pendingDebug.empty())
            EchoDebug(pendingDebug, "\n");
    };
    // What the program does, for the message when memory runs out.
    std::string doing =
        answers.file.empty() ? "starting" : "reading the answer file " + answers.file.string();
    try {
        const std::unique_ptr<DialogAnswerer> answerer = ChooseAnswerer(answers);
        doing = "loading the add-on, the preferences and the model";
        HostSession session(options);
        session.Host().Dialogs().SetAnswerer(answerer.get());
        if (verbose)
            session.Host().Environment().echoDebug = [&pendingDebug](std::string_view piece) {
                EchoDebug(pendingDebug, piece);
            };
        ShowAlerts(session.Host());
        ShowProgress(session.Host().Progress(), ::isatty(STDERR_FILENO) != 0);
        CancelOnInterrupt(session.Host().Progress());
        doing = "running " + program.get_subcommands().front()->get_name();
        const int status = run.action(session);
        flushDebug();
        if (status == ExitSuccess)
            MentionDebugOutput(session.Host(), verbose);
        WarnOfLeftOverAnswers(answerer.get(), answers.file);
        return status;
    } catch (const AnswerError& error) {
        flushDebug();
        PrintMessage(error.what());
        return ExitUsage;
    } catch (const SessionError& error) {
        flushDebug();
        PrintMessage(error.what());
        return error.exitStatus;
    } catch (const std::bad_alloc&) {
        flushDebug();
        PrintMessage("not enough memory while " + doing);
        return ExitFailure;
    }
}

} // namespace

int main(int argc, char** argv) {
    return os::CheckedStandardOutput("kubro-host", Run(argc, argv));
}
