// The dialog calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"
#include "TextReply.h"

namespace simhost {

namespace {

// Gives null for an id that names no dialog or one that has closed, which the item calls below
// turn into KH_ERR_BADPARS.
DialogSession* OpenDialog(KHHost* host, int16_t dialogId) {
    return HostLibrary::Of(host).Dialogs().Find(dialogId);
}

const DialogItemState* ItemOf(KHHost* host, int16_t dialogId, int16_t item) {
    const DialogSession* dialog = OpenDialog(host, dialogId);
    return dialog != nullptr ? dialog->Item(item) : nullptr;
}

KHErr ResetDialogRectangles(KHHost* host) {
    HostLibrary::Of(host).Dialogs().ResetRectangles();
    return KH_NOERROR;
}

KHErr ModalDialog(KHHost* host, const KHDialogDefinition* definition, KHDialogCallback callback,
                  void* context, int16_t* closingItem) {
    // Tested first because the fault check below already reads definition->number.
    if (definition == nullptr || callback == nullptr || closingItem == nullptr)
        return KH_ERR_BADPARS;
    HostLibrary& library = HostLibrary::Of(host);
    // A fault is returned in place of running the dialog: the callback is never called and
    // closingItem is not written.
    if (const KHErr fault = library.Faults().Check("dialogs.modalDialog", std::to_string(definition->number)))
        return fault;
    // Returns only once the dialog has ended. Meanwhile the callback receives the dialog id that
    // the item calls in this table need.
    return library.Dialogs().RunModal(*definition, callback, context, closingItem);
}

KHErr EnableMessage(KHHost* host, int16_t dialogId, int16_t item, int16_t message, uint8_t enable) {
    DialogSession* dialog = OpenDialog(host, dialogId);
    if (dialog == nullptr)
        return KH_ERR_BADPARS;
    // The item is not looked up as in the other calls, since 0 stands for the whole dialog; a
    // number without an item also gives KH_NOERROR.
    dialog->EnableMessage(item, message, enable != 0);
    return KH_NOERROR;
}

KHErr SetItemText(KHHost* host, int16_t dialogId, int16_t item, const char* text) {
    DialogSession* dialog = OpenDialog(host, dialogId);
    // The null test must come before SetText, whose std::string parameter cannot be built from a
    // null pointer.
    if (dialog == nullptr || text == nullptr || !dialog->SetText(item, text))
        return KH_ERR_BADPARS;
    return KH_NOERROR;
}

KHErr GetItemText(KHHost* host, int16_t dialogId, int16_t item, char* buffer, int32_t capacity,
                  int32_t* length) {
    const DialogItemState* state = ItemOf(host, dialogId, item);
    if (state == nullptr)
        return KH_ERR_BADPARS;
    return ReplyText(state->text, buffer, capacity, length);
}

KHErr SetItemValue(KHHost* host, int16_t dialogId, int16_t item, double value) {
    DialogSession* dialog = OpenDialog(host, dialogId);
    // Limits bind only the user's actions, so a value outside the item's range is stored here; NaN
    // is refused. The callback gets no message about the change.
    if (dialog == nullptr || !dialog->SetValue(item, value))
        return KH_ERR_BADPARS;
    return KH_NOERROR;
}

// Answers one property of an item of an open dialog.
template <typename Out, typename Read>
KHErr ReplyItem(KHHost* host, int16_t dialogId, int16_t item, Out* out, Read read) {
    // The getters built on this differ only in the field that read picks. On failure *out keeps
    // what the caller had in it.
    const DialogItemState* state = ItemOf(host, dialogId, item);
    if (state == nullptr || out == nullptr)
        return KH_ERR_BADPARS;
    *out = read(*state);
    return KH_NOERROR;
}

KHErr GetItemValue(KHHost* host, int16_t dialogId, int16_t item, double* value) {
    return ReplyItem(host, dialogId, item, value, [](const DialogItemState& state) { return state.value; });
}

KHErr SetItemEnable(KHHost* host, int16_t dialogId, int16_t item, uint8_t enable) {
    DialogSession* dialog = OpenDialog(host, dialogId);
    // Disabling stops the user's Change and Click, while the add-on can still set the item's value
    // and text.
    if (dialog == nullptr || !dialog->SetEnabled(item, enable != 0))
        return KH_ERR_BADPARS;
    return KH_NOERROR;
}

KHErr IsItemEnabled(KHHost* host, int16_t dialogId, int16_t item, uint8_t* enabled) {
    return ReplyItem(host, dialogId, item, enabled,
                     [](const DialogItemState& state) { return static_cast<uint8_t>(state.enabled); });
}

KHErr IsItemModified(KHHost* host, int16_t dialogId, int16_t item, uint8_t* modified) {
    // Reads 1 once the value or text has changed after the opening message, whether the user or
    // the add-on changed it.
    return ReplyItem(host, dialogId, item, modified,
                     [](const DialogItemState& state) { return static_cast<uint8_t>(state.modified); });
}

KHErr FileDialog(KHHost* host, const KHFileDialogRequest* request, char* path, int32_t pathSize,
                 uint8_t* confirmed) {
    // A size of 0 or less must stop here: RunFileDialog casts it to an unsigned type, where -1
    // would become a huge limit.
    if (request == nullptr || path == nullptr || pathSize <= 0 || confirmed == nullptr)
        return KH_ERR_BADPARS;
    HostLibrary& library = HostLibrary::Of(host);
    // A fault returns before the request is recorded, and confirmed is left unwritten.
    if (const KHErr fault = library.Faults().Check("dialogs.fileDialog"))
        return fault;
    return library.Dialogs().RunFileDialog(*request, path, pathSize, confirmed);
}

// Designated initializers must follow the order in which KHDialogFunctions declares its members.
const KHDialogFunctions table = {
    .size = sizeof(KHDialogFunctions),
    .resetDialogRectangles = ResetDialogRectangles,
    .modalDialog = ModalDialog,
    .enableMessage = EnableMessage,
    .setItemText = SetItemText,
    .getItemText = GetItemText,
    .setItemValue = SetItemValue,
    .getItemValue = GetItemValue,
    .setItemEnable = SetItemEnable,
    .isItemEnabled = IsItemEnabled,
    .isItemModified = IsItemModified,
    .fileDialog = FileDialog,
};

} // namespace

// The table has static storage, so the pointer stays valid for the whole run and is the same on
// every call.
const KHDialogFunctions* DialogTable() {
    return &table;
}

} // namespace simhost
