/*
 * Shows a notice as a modal dialog unless a stored preference turns it off. The check box's value
 * travels through a local flag of ShowNotice, handed to the callback as user data: the callback
 * fills it while the dialog closes, and ShowNotice reads it once DGModalDialog has returned.
 */
#include "ui/Notices.h"

#include "RS/RS.h"
#include "host/PreferenceRoot.h"
#include "resources/ResourceIds.h"

namespace {

constexpr short OkItem = 1;
constexpr short DontShowAgainItem = 4;

void ShowNotice(const char* suppressValue, short dialogId) {
    const PreferenceRoot root;
    bool suppressed = false;
    if (root->ReadBool(PreferenceKey, suppressValue, &suppressed, false, 1) != NoError || suppressed)
        return;
    Int32 dontShowAgain = 0;
    DGResetDialogRectangles();
    const short closedBy = DGModalDialog(RS::OwnModule(), dialogId, RS::OwnModule(), NoticeDialogCallback,
                                         reinterpret_cast<DGUserData>(&dontShowAgain));
    if (closedBy == OkItem)
        root->WriteBool(PreferenceKey, suppressValue, dontShowAgain != 0);
}

} // namespace

void ShowFinishDialog() {
    ShowNotice("Not Show Finish dialog", Resources::FinishNoticeId);
}

void ShowDirectDialog() {
    ShowNotice("Not Show Direct dialog", Resources::DirectNoticeId);
}

short NoticeDialogCallback(short message, short dialogId, short item, DGUserData userData, DGMessageData) {
    Int32* dontShowAgain = reinterpret_cast<Int32*>(userData);
    switch (message) {
    case DG_MSG_INIT:
        DGSetItemValLong(dialogId, DontShowAgainItem, *dontShowAgain);
        return 0;
    case DG_MSG_CLOSE:
        // With the check box unmodified the flag keeps its initial 0, which ShowNotice then stores
        // as false.
        if (item == OkItem && DGModified(dialogId, DontShowAgainItem))
            *dontShowAgain = DGGetItemValLong(dialogId, DontShowAgainItem);
        return item;
    case DG_MSG_CLICK:
        // A nonzero result closes the dialog with that item; 0 keeps it open, as after a click on
        // the check box.
        return item == OkItem ? OkItem : 0;
    default:
        return 0;
    }
}
