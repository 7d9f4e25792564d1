// send and forget-c4d: menu items 1 and 3. The send command can first make the floor plan or the
// 3D window current, as the user would have left the host.
#include <map>
#include <memory>
#include <string>

#include "Commands.h"
#include "EnvironmentFunctions.h"
#include "ExitStatus.h"

namespace simhost {

namespace {

constexpr int32_t SendMenuItem = 1;
constexpr int32_t ForgetCinema4DMenuItem = 3;

} // namespace

void AddSendCommand(CLI::App& program, CommandRun& run) {
    auto window = std::make_shared<int32_t>(KH_WINDOW_FLOORPLAN);
    CLI::App* command = program.add_subcommand(
        "send", "Send the 3D model to Cinema 4D (menu item 1), into the host's temporary folder");
    command->add_option("--window", *window, "The window current before the send (default plan)")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, int32_t>{{"plan", KH_WINDOW_FLOORPLAN}, {"3d", KH_WINDOW_3D}}));
    command->callback([&run, window] {
        run.action = [window](HostSession& session) {
            session.Host().Environment().currentWindow = {*window, 0};
            const int status = RunMenuItem(session, SendMenuItem, "send");
            if (status == ExitSuccess)
                TellUnseenCancel(session, "send");
            return status;
        };
    });
}

void AddForgetC4DCommand(CLI::App& program, CommandRun& run) {
    program.add_subcommand("forget-c4d", "Forget where Cinema 4D is (menu item 3)")->callback([&run] {
        run.action = [](HostSession& session) {
            return RunMenuItem(session, ForgetCinema4DMenuItem, "forget-c4d");
        };
    });
}

} // namespace simhost
