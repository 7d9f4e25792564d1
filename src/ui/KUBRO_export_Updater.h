// The update check of the menu command "Check Kubro addon updates...": fetches the maker's version
// file, compares its version with the add-on's own and tells the user the outcome.
#pragma once

#include "DG/DG.h"
#include "GS/Types.h"
#include "ui/UpdateCheckResult.h"

// The work buffer of one check: the version file's values (or "UNKNOWN"), each NUL-terminated.
struct VersionInfo {
    static constexpr USize TextSize = 1024;
    char name[TextSize];
    char version[TextSize];
    char date[TextSize];
    char downloadWin[TextSize];
};
static_assert(sizeof(VersionInfo) == 4096);

// The update dialog's user data.
struct UpdateDialogData {
    static constexpr USize TextSize = 256;
    char ownVersion[TextSize];
    char latestVersion[TextSize];
    char date[TextSize];
    char downloadLink[TextSize];
};

// Shows the wait cursor, runs DownloadVersionInfo and shows its outcome: an alert, or the update
// dialog for a newer version. Always true.
bool CheckForUpdates(VersionInfo& info);

// Downloads the version file into the parent of the host's special folder 7, reads it into `info`
// (left as it was when the file cannot be read) and compares its version with the add-on's own.
UpdateCheckResult DownloadVersionInfo(VersionInfo& info);

// The update dialog's callback; userData is an UpdateDialogData*. "Download" and the link line open
// their addresses and keep the dialog open; "Close" closes it.
short UpdateDialogCallback(short message, short dialogId, short item, DGUserData userData,
                           DGMessageData messageData);
