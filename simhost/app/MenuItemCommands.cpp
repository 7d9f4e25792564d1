// settings, check-updates and menu N: items of the add-on's menu.
#include <memory>

#include "Commands.h"
#include "ExitStatus.h"
#include "Messages.h"

namespace simhost {

namespace {

// Positions in the add-on's string list, where 0 is the title. They go to the add-on as they
// stand, so they must follow its menu order.
constexpr int32_t SettingsMenuItem = 4;
constexpr int32_t CheckUpdatesMenuItem = 6;

// An index that the add-on's menu does not have is bad usage: the host offers no such item.
int RunChosenItem(HostSession& session, int32_t index) {
    const std::string what = "menu " + std::to_string(index);
    const auto& menus = session.Host().Registered().menus;
    // The item count includes the title: a list of 7 strings allows 1 to 6. Testing for less than
    // 1 first keeps a negative index from turning into a huge unsigned number. With no menu at all
    // the check is skipped, and RunMenuItem reports that as a failure, not as bad usage.
    if (!menus.empty() && (index < 1 || static_cast<std::size_t>(index) >= menus.front().items.size())) {
        const std::vector<std::string>& items = menus.front().items;
        std::string listed;
        // Each name is cut at its first '^' to drop the icon markup; a name without one is kept
        // whole, since substr accepts npos as its length.
        for (std::size_t i = 1; i < items.size(); ++i)
            listed += (i > 1 ? ", " : "") + std::to_string(i) + " \"" +
                      items[i].substr(0, items[i].find('^')) + "\"";
        PrintMessage(what + ": the add-on's menu has no item " + std::to_string(index) + "; its items are " +
                     listed);
        return ExitUsage;
    }
    return RunMenuItem(session, index, what);
}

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
    // The parser fills this number after the function has returned, and the action reads it later
    // still. Shared ownership by the callback and the action keeps it alive; a plain local would
    // be gone by then.
    auto index = std::make_shared<int32_t>(0);
    CLI::App* command =
        program.add_subcommand("menu", "Choose item N of the add-on's menu (counted after its title)");
    command->add_option("N", *index, "The item index")->required();
    command->callback([&run, index] {
        run.action = [index](HostSession& session) { return RunChosenItem(session, *index); };
    });
}

} // namespace simhost
