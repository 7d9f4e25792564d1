// The commands of kubro-host. Each adds its subcommand to the program's options and sets the action
// that runs it on the loaded add-on; a new command is one more adder in main.cpp's table.
#pragma once

#include <functional>
#include <string>

#include <CLI/CLI.hpp>

#include "HostErrors.h"
#include "HostSession.h"

namespace simhost {

struct CommandRun {
    std::function<int(HostSession&)> action;
};

using CommandAdder = void (*)(CLI::App& program, CommandRun& run);

void AddDescribeCommand(CLI::App& program, CommandRun& run);
void AddSaveAsCommand(CLI::App& program, CommandRun& run);
void AddSettingsCommand(CLI::App& program, CommandRun& run);
void AddCheckUpdatesCommand(CLI::App& program, CommandRun& run);
void AddMenuCommand(CLI::App& program, CommandRun& run);
void AddSendCommand(CLI::App& program, CommandRun& run);
void AddForgetC4DCommand(CLI::App& program, CommandRun& run);

// The exit status of a handler's result, with one line on stderr for anything but success: a
// refused dialog answer (64), a cancel (2) or a failure (1) with the error's name.
int ReportResult(HostSession& session, KHErr result, const std::string& what);

// After an export that succeeded: a Ctrl-C that came too late to cancel it is told, so that the user
// does not take the stream for unwritten.
void TellUnseenCancel(HostSession& session, const std::string& what);

// Chooses item `itemIndex` of the add-on's menu and reports its result.
int RunMenuItem(HostSession& session, int32_t itemIndex, const std::string& what);

} // namespace simhost
