/*
 * Turns a handler's result into an exit status and explains on stderr what went wrong. Menu
 * commands come through RunMenuItem, which picks the menu, runs the item and passes the result on
 * to ReportResult; other commands can call ReportResult directly.
 */
#include <cstdio>
#include <sstream>

#include "Commands.h"
#include "ErrorNames.h"
#include "ExitStatus.h"

namespace simhost {

namespace {

// What the add-on told the host's debug output, which holds the reason of a failure.
void PrintDebugOutput(HostSession& session) {
    std::istringstream lines(session.Host().Environment().debugOutput);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            std::fprintf(stderr, "kubro-host: debug: %s\n", line.c_str());
}

} // namespace

int ReportResult(HostSession& session, KHErr result, const std::string& what) {
    // Checked before the result, so a refused answer yields the usage status even when the handler
    // itself succeeded or reported a cancel.
    const std::string& refusal = session.Host().Dialogs().FirstRefusal();
    if (!refusal.empty()) {
        std::fprintf(stderr, "kubro-host: %s: answer refused: %s\n", what.c_str(), refusal.c_str());
        return ExitUsage;
    }
    if (result == KH_NOERROR)
        return ExitSuccess;
    // Printed ahead of the closing line, for a cancel as well as a failure.
    PrintDebugOutput(session);
    if (result == KH_ERR_CANCEL) {
        std::fprintf(stderr, "kubro-host: %s: cancelled: %s\n", what.c_str(), ErrorName(result).c_str());
        return ExitCancelled;
    }
    std::fprintf(stderr, "kubro-host: %s failed: %s\n", what.c_str(), ErrorName(result).c_str());
    return ExitFailure;
}

int RunMenuItem(HostSession& session, int32_t itemIndex, const std::string& what) {
    const auto& menus = session.Host().Registered().menus;
    if (menus.empty()) {
        std::fprintf(stderr, "kubro-host: %s: the add-on registered no menu\n", what.c_str());
        return ExitFailure;
    }
    // The item is chosen from the first registered menu, addressed by its string list ID; further
    // menus are not reached from here.
    return ReportResult(
        session, session.Host().Registered().ChooseMenuItem(menus.front().menuStrResID, itemIndex), what);
}

} // namespace simhost
