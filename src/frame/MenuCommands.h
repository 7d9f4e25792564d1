// The menu handler and the commands of the add-on's menu (string list 32510).
#pragma once

#include "ACAPI/Registration.h"
#include "GS/Types.h"

// Runs the command of the chosen item; an index without a command (a separator, an unknown index)
// does nothing and gives 0.
GSErrCode APIMenuCommand(const API_MenuParams* menuParams);

// Item 4: the export settings dialog on the stored settings; 0 when they were confirmed and
// stored, APIERR_GENERAL otherwise.
GSErrCode EditExportSettings();
