// The update dialog: both versions and the date, and the two links.
#include "GS/UniString.h"
#include "host/HostAdapter.h"
#include "ui/KUBRO_export_Updater.h"
#include "ui/MakerSite.h"

namespace {

enum UpdateDialogItem : short {
    DownloadButton = 1,
    CloseButton = 2,
    OwnVersionText = 9,
    LatestVersionText = 10,
    DateText = 11,
    ChangelogLink = 12,
};

// The host reports this item when the dialog is closed without a button.
constexpr short NoItem = -1;

} // namespace

short UpdateDialogCallback(short message, short dialogId, short item, DGUserData userData, DGMessageData) {
    const auto* data = reinterpret_cast<const UpdateDialogData*>(userData);
    if (data == nullptr)
        return 0;
    // Opened only through OpenUrl: the link comes from the network, and OpenUrl opens web addresses alone.
    const GS::UniString downloadLink(data->downloadLink);
    const GS::UniString changelog(ChangelogAddress().c_str());
    switch (message) {
    case DG_MSG_INIT:
        DGEnableMessage(dialogId, 0, 0, false);
        DGSetItemText(dialogId, OwnVersionText, GS::UniString(data->ownVersion));
        DGSetItemText(dialogId, LatestVersionText, GS::UniString(data->latestVersion));
        DGSetItemText(dialogId, DateText, GS::UniString(data->date));
        return 0;
    case DG_MSG_CLOSE:
        return item;
    case DG_MSG_CLICK:
        switch (item) {
        case DownloadButton:
            OpenUrl(downloadLink);
            return 0;
        case CloseButton:
            return CloseButton;
        case ChangelogLink:
            OpenUrl(changelog);
            return 0;
        case NoItem:
            return NoItem;
        default:
            return 0;
        }
    default:
        return 0;
    }
}
