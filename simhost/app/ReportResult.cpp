#include <cstdio>
#include <sstream>

#include "Commands.h"
#include "ErrorNames.h"
#include "ExitStatus.h"
#include "Messages.h"

namespace simhost {

namespace {

// What the add-on told the host's debug output, which holds the reason of a failure; with --verbose
// it was shown as it came.
void PrintDebugOutput(HostSession& session) {
    if (const auto& echo = session.Host().Environment().echoDebug) {
        echo("\n"); // ends a last text without its newline, before the failure's line
        return;
    }
    std::istringstream lines(session.Host().Environment().debugOutput);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            PrintMessage("debug: " + line);
}

} // namespace

int ReportResult(HostSession& session, KHErr result, const std::string& what) {
    const std::string& refusal = session.Host().Dialogs().FirstRefusal();
    if (!refusal.empty()) {
        PrintMessage(what + ": answer refused: " + refusal);
        return ExitUsage;
    }
    if (result == KH_NOERROR)
        return ExitSuccess;
    PrintDebugOutput(session);
    if (result == KH_ERR_CANCEL) {
        PrintMessage(what + ": cancelled: " + ErrorName(result));
        return ExitCancelled;
    }
    PrintMessage(what + " failed: " + ErrorName(result));
    return ExitFailure;
}

void TellUnseenCancel(HostSession& session, const std::string& what) {
    if (session.Host().Progress().CancelUnseen())
        PrintMessage(what + ": the cancel came after the export's last poll, so the stream was written");
}

int RunMenuItem(HostSession& session, int32_t itemIndex, const std::string& what) {
    const auto& menus = session.Host().Registered().menus;
    if (menus.empty()) {
        PrintMessage(what + ": the add-on registered no menu");
        return ExitFailure;
    }
    return ReportResult(
        session, session.Host().Registered().ChooseMenuItem(menus.front().menuStrResID, itemIndex), what);
}

} // namespace simhost
