// Menu item 6: the update check.
#include "ACAPI/ApiErrors.h"
#include "frame/MenuCommands.h"
#include "ui/KUBRO_export_Updater.h"

GSErrCode CheckForAddOnUpdates() {
    VersionInfo info{};
    return CheckForUpdates(info) ? NoError : APIERR_GENERAL;
}
