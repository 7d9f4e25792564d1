// The export settings dialog (resource 32505): edits an ExportSettings record and stores it on OK.
#pragma once

#include "DG/DG.h"

class ExportSettings;

class ExportSettingsDialog {
public:
    // The dialog edits `settings`, which it does not own.
    explicit ExportSettingsDialog(ExportSettings* settings) : settings(settings) {}

    // True when the user closed the dialog with OK and every value was stored; false for any other
    // close or a refused store. A cancelled dialog leaves the record as it was.
    bool Run();
    // Whether the user closed the dialog with OK, whatever the store then did.
    bool Confirmed() const { return confirmed; }

    ExportSettings* settings;

private:
    bool confirmed = false;
};

// The dialog's item callback; userData is the ExportSettings record.
short ExportSettingsDialogCallback(short message, short dialogId, short item, DGUserData userData,
                                   DGMessageData messageData);

// The alert that a unit or scale is not recommended.
void WarnUnitNotRecommended();
