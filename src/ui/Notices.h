// The notices at the end of a send: the export is finished (dialog 32560), and the importer
// was not found (dialog 32570). Each can be switched off for good with its check box.
#pragma once

#include "DG/DG.h"

// Shows the export-finished notice unless "Not Show Finish dialog" is true or cannot be read; an
// OK stores the check box's value there, any other close stores nothing.
void ShowFinishDialog();
// The same for the importer-missing notice and "Not Show Direct dialog".
void ShowDirectDialog();

// The callback of both notices; userData points to the 32-bit flag that receives the check box.
short NoticeDialogCallback(short message, short dialogId, short item, DGUserData userData,
                           DGMessageData messageData);
