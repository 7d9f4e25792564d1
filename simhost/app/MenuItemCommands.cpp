// settings, check-updates and menu N: items of the add-on's menu.
#include <memory>

#include "Commands.h"

namespace simhost {

namespace {

// Both indices count from the title at 0, as in the list that describe prints, and must follow the
// order of the add-on's menu.
constexpr int32_t SettingsMenuItem = 4;
constexpr int32_t CheckUpdatesMenuItem = 6;

} // namespace

void AddSettingsCommand(CLI::App& program, CommandRun& run) {
    program.add_subcommand("settings", "Edit the export settings (menu item 4)")->callback([&run] {
        run.action = [](HostSession& session) { return RunMenuItem(session, SettingsMenuItem, "settings"); };
    });
}

void AddCheckUpdatesCommand(CLI::App& program, CommandRun& run) {
    program.add_subcommand("check-updates", "Check the maker's site for a newer add-on (menu item 6)")
        ->callback([&run] {
            run.action = [](HostSession& session) {
                return RunMenuItem(session, CheckUpdatesMenuItem, "check-updates");
            };
        });
}

void AddMenuCommand(CLI::App& program, CommandRun& run) {
    // The parser writes N after this function has returned. The callback and the action share
    // ownership of the number, so it outlives both the parsing and this scope.
    auto index = std::make_shared<int32_t>(0);
    CLI::App* command =
        program.add_subcommand("menu", "Choose item N of the add-on's menu (counted after its title)");
    command->add_option("N", *index, "The item index")->required();
    command->callback([&run, index] {
        // The index is read when the action runs, by which time parsing has filled it in.
        run.action = [index](HostSession& session) {
            return RunMenuItem(session, *index, "menu " + std::to_string(*index));
        };
    });
}

} // namespace simhost
