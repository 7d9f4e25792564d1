/*
 * Runs the dialog ahead of the export and leaves by exception, before anything is exported, when
 * it fails.
 */
#include "export/SaveAsRun.h"

#include "export/ExportContext.h"
#include "export/ExportModel.h"
#include "host/Cancel.h"
#include "ui/ExportSettingsDialog.h"

void ExportWithSettingsDialog(ExportContext& context) {
    ExportSettingsDialog dialog(context.settings);
    if (!dialog.Run())
        throw WRL::Cancel();
    ExportModel(context);
}
