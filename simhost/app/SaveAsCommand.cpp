// save-as FILE: the host's 3D Save As into the add-on's file type.
#include <cstdio>
#include <memory>

#include "Commands.h"
#include "ExitStatus.h"
#include "Messages.h"
#include "OwnInputs.h"
#include "Printable.h"

namespace simhost {

namespace {

int SaveAs(HostSession& session, const std::filesystem::path& target) {
    const auto& fileTypes = session.Host().Registered().fileTypes;
    if (fileTypes.empty()) {
        PrintMessage("save-as: the add-on registered no file type");
        return ExitFailure;
    }
    // A target that names no file is the caller's mistake, not the export's.
    if (target.empty()) {
        PrintMessage("save-as: the target is empty: name the file to write");
        return ExitUsage;
    }
    std::error_code unusable;
    const std::filesystem::path absolute = std::filesystem::absolute(target, unusable);
    if (unusable) {
        PrintMessage("save-as " + target.string() + ": the target cannot be used: " + unusable.message());
        return ExitUsage;
    }
    // The stream would replace the model, the add-on or a preference or answer file that it comes from.
    if (const InputFile* input = InputAt(session.Inputs(), absolute)) {
        PrintMessage("save-as " + target.string() + ": the target is " + input->what + " " +
                     input->path.string() + ", which this command reads; name another file");
        return ExitUsage;
    }
    const int status =
        ReportResult(session, session.Host().Registered().Save3D(fileTypes.front().refCon, absolute),
                     "save-as " + target.string());
    if (status == ExitSuccess) {
        TellUnseenCancel(session, "save-as " + target.string());
        std::error_code error;
        const auto size = std::filesystem::file_size(absolute, error);
        std::printf("wrote %s (%ju bytes)\n", Printable(target.string()).c_str(),
                    error ? uintmax_t{0} : static_cast<uintmax_t>(size));
    }
    return status;
}

} // namespace

void AddSaveAsCommand(CLI::App& program, CommandRun& run) {
    // Shared with the callback and the action, because the parser fills it in after this function
    // has returned.
    auto target = std::make_shared<std::string>();
    CLI::App* command = program.add_subcommand(
        "save-as",
        "Save the 3D model as the add-on's file type: the settings dialog, then the stream into FILE");
    command->add_option("FILE", *target, "The file to write")->required();
    command->callback(
        [&run, target] { run.action = [target](HostSession& session) { return SaveAs(session, *target); }; });
}

} // namespace simhost
