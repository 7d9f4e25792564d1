#include "frame/MenuCommands.h"

#include "host/HostAdapter.h"

namespace {

struct MenuCommand {
    Int32 itemIndex; // counted after the menu's title
    GSErrCode (*run)();
};

// One line per command; every other index is a separator or unknown.
const MenuCommand menuCommands[] = {
    {4, EditExportSettings},
};

} // namespace

GSErrCode APIMenuCommand(const API_MenuParams* menuParams) {
    if (menuParams == nullptr)
        return NoError;
    ReportDebug("Kubro_export:: APIMenuCommand () %d/%d\n", menuParams->menuResID, menuParams->itemIndex);
    for (const MenuCommand& command : menuCommands)
        if (command.itemIndex == menuParams->itemIndex)
            return command.run();
    return NoError;
}
