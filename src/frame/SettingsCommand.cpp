// Menu item 4: the export settings, edited outside an export.
#include "ACAPI/ApiErrors.h"
#include "frame/MenuCommands.h"
#include "host/ExportSettings.h"
#include "ui/ExportSettingsDialog.h"

GSErrCode EditExportSettings() {
    ExportSettings settings(0, IO::Name());
    ExportSettingsDialog dialog(&settings);
    return dialog.Run() ? NoError : APIERR_GENERAL;
}
