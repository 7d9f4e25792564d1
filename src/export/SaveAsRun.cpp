#include "export/SaveAsRun.h"

#include "GS/Exceptions.h"
#include "export/ExportContext.h"
#include "export/ExportModel.h"
#include "host/Cancel.h"
#include "host/ErrorCodes.h"
#include "ui/ExportSettingsDialog.h"

void ExportWithSettingsDialog(ExportContext& context) {
    ExportSettingsDialog dialog(context.settings);
    if (!dialog.Run()) {
        // The user confirmed the dialog: a store that failed is a failure, not the user's cancel.
        if (dialog.Confirmed())
            throw GS::GeneralException(nullptr, nullptr, 0, ErrorCodes::GeneralFailure);
        throw WRL::Cancel();
    }
    ExportModel(context);
}
