// The update check of the menu command: the wait cursor, the download, and its outcome for the user.
#include "ui/KUBRO_export_Updater.h"

#include "CH/CH.h"
#include "Cursors.h"
#include "RS/RS.h"
#include "host/AddOnVersion.h"
#include "host/HostAdapter.h"
#include "resources/ResourceIds.h"

namespace {

constexpr USize AlertTextSize = 1024;

// Cuts a text to the size of a field in UpdateDialogData, the record the update dialog reads.
void CopyText(const char* source, char* destination) {
    CHTruncate(source, destination, UpdateDialogData::TextSize);
}

} // namespace

// Returns true for every outcome, so the result does not tell whether an update exists; the user
// learns that from the alert or the dialog. The download runs inside this call, which is why the
// wait cursor is set first.
bool CheckForUpdates(VersionInfo& info) {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT)); // the host's next event puts its own cursor back
    const UpdateCheckResult result = DownloadVersionInfo(info);

    char title[AlertTextSize];
    char noUpdate[AlertTextSize];
    char noConnection[AlertTextSize];
    RSGetIndString_ParamAdapter(title, AlertTextSize, Resources::MiscTextsList, Resources::AlertTitleItem);
    RSGetIndString_ParamAdapter(noUpdate, AlertTextSize, Resources::UpdateTextsList, Resources::NoUpdateItem);
    RSGetIndString_ParamAdapter(noConnection, AlertTextSize, Resources::UpdateTextsList,
                                Resources::NoConnectionItem);

    switch (result) {
    case UpdateCheckNoConnection:
        ShowAlert(title, noConnection);
        break;
    case UpdateCheckSameVersion:
    // A published version older than the running add-on is reported like an equal one: there is
    // nothing to update to.
    case UpdateCheckOlderVersion:
        ShowAlert(title, noUpdate);
        break;
    case UpdateCheckNewerVersion: {
        // The record lives on the stack and the dialog gets its address. That holds because
        // DGModalDialog returns only after the dialog has closed.
        UpdateDialogData data{};
        CopyText(AddOnVersionText, data.ownVersion);
        CopyText(info.version, data.latestVersion);
        CopyText(info.date, data.date);
        CopyText(info.downloadWin, data.downloadLink);
        DGResetDialogRectangles();
        DGModalDialog(RS::OwnModule(), Resources::UpdateDialogId, RS::OwnModule(), UpdateDialogCallback,
                      reinterpret_cast<DGUserData>(&data));
        break;
    }
    }
    return true;
}
