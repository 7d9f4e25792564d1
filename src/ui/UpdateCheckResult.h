// What the update check found out, as DownloadVersionInfo gives it.
#pragma once

#include "GS/Types.h"

enum UpdateCheckResult : Int32 {
    UpdateCheckNoConnection = 0, // no version could be had: "The connection is not available"
    UpdateCheckSameVersion = 1,  // "No update available"
    UpdateCheckNewerVersion = 2, // the update dialog
    UpdateCheckOlderVersion = 3, // "No update available"
};
