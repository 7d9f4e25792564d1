/*
 * Runs resource-defined modal dialogs in the host and passes item reads and writes on to it.
 * DGModalDialog looks up the definition, flattens it into the host's plain records and blocks in
 * the host call, while CallAddOn relays each message to the add-on's callback. The item functions
 * keep no state here: each one forwards a dialog and item number through DialogCall and turns a
 * failed read into a zero, false or similar default.
 */
#include "DG/DG.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "ACAPI/HostConnection.h"
#include "ACAPI/HostText.h"
#include "DialogFunctions.h"
#include "RS/RS.h"

namespace {

// Fixes the function table to `dialogs`, so that callers name only the entry; arguments go by
// value, which is why callers cast them to the host's exact types first.
template <auto Function, typename... Args> KHErr DialogCall(Args... args) {
    return ACAPI::HostCall<&KHHostFunctions::dialogs, Function>(args...);
}

int32_t KindOf(RS::ItemKind kind) {
    switch (kind) {
    case RS::ItemKind::Button:
        return KH_ITEM_BUTTON;
    case RS::ItemKind::GroupBox:
        return KH_ITEM_GROUPBOX;
    case RS::ItemKind::StaticText:
        return KH_ITEM_STATICTEXT;
    case RS::ItemKind::PopUp:
        return KH_ITEM_POPUP;
    case RS::ItemKind::CheckBox:
        return KH_ITEM_CHECKBOX;
    case RS::ItemKind::RadioButton:
        return KH_ITEM_RADIOBUTTON;
    case RS::ItemKind::Slider:
        return KH_ITEM_SLIDER;
    case RS::ItemKind::IntegerEdit:
        return KH_ITEM_INTEGEREDIT;
    case RS::ItemKind::RealEdit:
        return KH_ITEM_REALEDIT;
    case RS::ItemKind::Icon:
        return KH_ITEM_ICON;
    }
    // Reached only by a value outside the enumeration, since the switch handles the listed kinds
    // without a default.
    return KH_ITEM_STATICTEXT;
}

// An edit's range as the resource writes it; a text that is not a number gives 0.
double RangeValue(const std::string& text) {
    // from_chars leaves `value` untouched when it fails, so the 0 stands, also for a number out of
    // range. It skips no leading blanks, accepts no plus sign and stops at the first character
    // that does not fit: "2.5m" gives 2.5, "+5" gives 0.
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The definition as the host's plain records; the strings stay in `definition`.
class PlainDefinition {
public:
    explicit PlainDefinition(const RS::DialogDefinition& definition) {
        entryPointers.reserve(definition.items.size());
        for (const RS::DialogItem& item : definition.items) {
            std::vector<const char*>& entries = entryPointers.emplace_back();
            for (const std::string& entry : item.entries)
                entries.push_back(entry.c_str());
            KHDialogItem plain{};
            plain.kind = KindOf(item.kind);
            plain.x = item.rect.x;
            plain.y = item.rect.y;
            plain.width = item.rect.width;
            plain.height = item.rect.height;
            plain.text = item.text.c_str();
            plain.tooltip = item.tooltip.c_str();
            // Points into the inner vector's own buffer, which stays put even if the outer vector
            // moves its elements; the entries must not be changed after this.
            plain.entries = entries.data();
            plain.entryCount = static_cast<int32_t>(entries.size());
            plain.radioGroup = item.radioGroup;
            // Sliders carry their range as numbers, the other kinds as text that has to be parsed.
            if (item.kind == RS::ItemKind::Slider) {
                plain.minimum = item.minimum;
                plain.maximum = item.maximum;
            } else {
                plain.minimum = RangeValue(item.rangeMinimum);
                plain.maximum = RangeValue(item.rangeMaximum);
            }
            plain.icon = item.icon;
            plain.style = item.style;
            items.push_back(plain);
        }
        // Filled in only after the loop, because items.data() could change with each push_back. A
        // copy of this object would still point into the original's arrays, so pass it by
        // reference.
        record = {definition.number,     definition.title.c_str(),
                  definition.rect.x,     definition.rect.y,
                  definition.rect.width, definition.rect.height,
                  items.data(),          static_cast<int32_t>(items.size())};
    }

    const KHDialogDefinition* Get() const { return &record; }

private:
    std::vector<std::vector<const char*>> entryPointers;
    std::vector<KHDialogItem> items;
    KHDialogDefinition record{};
};

// Carried through the host as an untyped pointer. It lives on DGModalDialog's stack, which is
// enough because the host uses it only while the modal call runs.
struct CallbackContext {
    DGDialCallBack callback;
    DGUserData userData;
    std::exception_ptr failure;
};

// No exception may cross into the host: the first one ends the dialog and is thrown again once the
// host has returned.
int16_t CallAddOn(void* context, int16_t message, int16_t dialogId, int16_t item) {
    auto& call = *static_cast<CallbackContext*>(context);
    try {
        // The host's message carries no extra data, so the callback's messageData is always 0.
        return call.callback(message, dialogId, item, call.userData, 0);
    } catch (...) {
        call.failure = std::current_exception();
        return KH_DIALOG_ABORT;
    }
}

} // namespace

void DGResetDialogRectangles() {
    DialogCall<&KHDialogFunctions::resetDialogRectangles>();
}

// The callback is required: without it, or without a matching resource, the host is never called
// and the result is 0. The icon module is not used.
short DGModalDialog(GSResModule module, short resourceId, GSResModule, DGDialCallBack callback,
                    DGUserData userData) {
    const std::optional<RS::DialogDefinition> definition = RSGetDialog(resourceId, module);
    if (!definition || callback == nullptr)
        return 0;
    // Holds pointers into the strings of `definition`, so `definition` must be declared first and
    // outlive it.
    const PlainDefinition plain(*definition);
    CallbackContext context{callback, userData, nullptr};
    int16_t closingItem = 0;
    if (DialogCall<&KHDialogFunctions::modalDialog>(plain.Get(), &CallAddOn, static_cast<void*>(&context),
                                                    &closingItem) != KH_NOERROR)
        closingItem = 0;
    // Checked whatever the host call returned, so an exception from the callback takes precedence
    // over the closing item.
    if (context.failure)
        std::rethrow_exception(context.failure);
    return closingItem;
}

void DGEnableMessage(short dialogId, short item, short message, bool enable) {
    DialogCall<&KHDialogFunctions::enableMessage>(dialogId, item, message, static_cast<uint8_t>(enable));
}

// The temporary UTF-8 text lasts until the end of the statement, so its pointer is good for the
// whole host call but not beyond it.
void DGSetItemText(short dialogId, short item, const GS::UniString& text) {
    DialogCall<&KHDialogFunctions::setItemText>(dialogId, item, text.ToCStr(0, MaxUSize, CC_UTF8).Get());
}

GS::UniString DGGetItemText(short dialogId, short item) {
    // Collects the host's UTF-8 bytes before conversion; a read that delivers nothing leaves this
    // empty and gives an empty text.
    std::string text;
    ACAPI::ReadHostText(
        [dialogId, item](char* buffer, Int32 capacity, Int32* length) {
            return DialogCall<&KHDialogFunctions::getItemText>(dialogId, item, buffer, capacity, length);
        },
        text);
    return GS::UniString(text.c_str(), CC_UTF8);
}

// Integers and reals share the host's one double-valued setter; a double holds each Int32 exactly.
void DGSetItemValLong(short dialogId, short item, Int32 value) {
    DialogCall<&KHDialogFunctions::setItemValue>(dialogId, item, static_cast<double>(value));
}

Int32 DGGetItemValLong(short dialogId, short item) {
    const double value = DGGetItemValDouble(dialogId, item);
    // Written as a negated comparison so that NaN lands here too and gives 0, while anything at or
    // below the minimum, such as -3e9, gives the minimum.
    if (!(value > std::numeric_limits<Int32>::min()))
        return value < 0.0 ? std::numeric_limits<Int32>::min() : 0;
    if (value >= std::numeric_limits<Int32>::max())
        return std::numeric_limits<Int32>::max();
    // In range by now, so the cast cannot overflow. Halves round away from zero: 2.5 gives 3 and
    // -2.5 gives -3.
    return static_cast<Int32>(std::lround(value));
}

void DGSetItemValDouble(short dialogId, short item, double value) {
    DialogCall<&KHDialogFunctions::setItemValue>(dialogId, item, value);
}

double DGGetItemValDouble(short dialogId, short item) {
    double value = 0.0;
    // On failure returns a literal 0.0 rather than `value`, whatever the host may have left in it.
    if (DialogCall<&KHDialogFunctions::getItemValue>(dialogId, item, &value) != KH_NOERROR)
        return 0.0;
    return value;
}

void DGSetItemEnable(short dialogId, short item, bool enable) {
    DialogCall<&KHDialogFunctions::setItemEnable>(dialogId, item, static_cast<uint8_t>(enable));
}

bool DGIsItemEnabled(short dialogId, short item) {
    uint8_t enabled = 0;
    // The flag counts only if the call succeeded, so a failed query reads as disabled.
    return DialogCall<&KHDialogFunctions::isItemEnabled>(dialogId, item, &enabled) == KH_NOERROR &&
           enabled != 0;
}

bool DGModified(short dialogId, short item) {
    uint8_t modified = 0;
    return DialogCall<&KHDialogFunctions::isItemModified>(dialogId, item, &modified) == KH_NOERROR &&
           modified != 0;
}
