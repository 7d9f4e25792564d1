/*
 * Holds the state of one modal dialog and decides which messages reach the add-on's callback. A
 * user's action is checked first, then stored, then reported through Deliver, and the callback's
 * answer may close the dialog at once. The add-on's setters store without sending anything, so a
 * callback can use them without starting another round of messages. The constructor fixes the item
 * list, so pointers into it stay valid across callbacks.
 */
#include "DialogSession.h"

#include <cmath>
#include <cstdio>

namespace simhost {

namespace {

bool HoldsValue(int32_t kind) {
    switch (kind) {
    case KH_ITEM_POPUP:
    case KH_ITEM_CHECKBOX:
    case KH_ITEM_RADIOBUTTON:
    case KH_ITEM_SLIDER:
    case KH_ITEM_INTEGEREDIT:
    case KH_ITEM_REALEDIT:
        return true;
    default:
        return false;
    }
}

// Two limits of 0 stand for no range: an integer edit with 0 and 0 takes -500, one with 0 and 10
// refuses it.
bool HasRange(const DialogItemState& item) {
    return item.minimum != 0.0 || item.maximum != 0.0;
}

// Seventeen significant digits tell any two doubles apart, so a value just beyond a limit never
// prints like the limit; 0.1 prints as 0.10000000000000001.
std::string NumberText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

const char* ItemKindName(int32_t kind) {
    switch (kind) {
    case KH_ITEM_BUTTON:
        return "button";
    case KH_ITEM_GROUPBOX:
        return "group box";
    case KH_ITEM_STATICTEXT:
        return "static text";
    case KH_ITEM_POPUP:
        return "pop-up";
    case KH_ITEM_CHECKBOX:
        return "check box";
    case KH_ITEM_RADIOBUTTON:
        return "radio button";
    case KH_ITEM_SLIDER:
        return "slider";
    case KH_ITEM_INTEGEREDIT:
        return "integer edit";
    case KH_ITEM_REALEDIT:
        return "real edit";
    case KH_ITEM_ICON:
        return "icon";
    default:
        return "item";
    }
}

DialogSession::DialogSession(int16_t id, const KHDialogDefinition& definition, KHDialogCallback callback,
                             void* context)
    : id(id), number(definition.number), title(definition.title != nullptr ? definition.title : ""),
      callback(callback), context(context) {
    // A null item array counts as no items, whatever itemCount says. Texts are copied, so the
    // items do not depend on the definition's memory later.
    for (int32_t i = 0; definition.items != nullptr && i < definition.itemCount; ++i) {
        const KHDialogItem& plain = definition.items[i];
        DialogItemState& item = items.emplace_back();
        item.kind = plain.kind;
        item.x = plain.x;
        item.y = plain.y;
        item.width = plain.width;
        item.height = plain.height;
        item.text = plain.text != nullptr ? plain.text : "";
        item.tooltip = plain.tooltip != nullptr ? plain.tooltip : "";
        // A null entry is kept as an empty string so that the entries after it keep their numbers.
        for (int32_t e = 0; plain.entries != nullptr && e < plain.entryCount; ++e)
            item.entries.emplace_back(plain.entries[e] != nullptr ? plain.entries[e] : "");
        item.radioGroup = plain.radioGroup;
        item.minimum = plain.minimum;
        item.maximum = plain.maximum;
        // A value item opens at the lowest value it can hold.
        if (item.kind == KH_ITEM_POPUP)
            item.value = 1.0;
        else if (item.kind == KH_ITEM_SLIDER || item.kind == KH_ITEM_INTEGEREDIT ||
                 item.kind == KH_ITEM_REALEDIT)
            item.value = item.minimum;
    }
}

const DialogItemState* DialogSession::Item(int16_t item) const {
    // With 3 items, the numbers 1 to 3 map to indexes 0 to 2, while 0, -1 and 4 give null.
    if (item < 1 || static_cast<std::size_t>(item) > items.size())
        return nullptr;
    return &items[static_cast<std::size_t>(item) - 1];
}

DialogItemState* DialogSession::Find(int16_t item) {
    return const_cast<DialogItemState*>(std::as_const(*this).Item(item));
}

void DialogSession::Open() {
    Deliver(KH_DIALOG_MSG_INIT, 0);
    // Set only after the callback has returned, so the values and texts it fills in during the
    // opening message do not count as modifications.
    opened = true;
}

void DialogSession::Abort() {
    open = false;
    // This also clears the closing item of a dialog that has already closed, as when the answerer
    // throws after the closing click.
    closingItem = 0;
}

bool DialogSession::SetValue(int16_t item, double value) {
    DialogItemState* state = Find(item);
    // NaN equals nothing, not even itself, so the comparison below would see a change on every
    // call. The item's limits are not checked here, only in Change.
    if (state == nullptr || std::isnan(value))
        return false;
    // Only a real edit keeps fractions. Halves round away from zero: 2.5 becomes 3 and -2.5
    // becomes -3.
    if (state->kind != KH_ITEM_REALEDIT)
        value = std::round(value);
    if (state->value != value) {
        state->value = value;
        // The flag is never cleared: setting the first value again leaves the item modified.
        state->modified = state->modified || opened;
    }
    // Turning one radio button on turns the others of its group off.
    if (state->kind == KH_ITEM_RADIOBUTTON && value != 0.0) {
        for (DialogItemState& other : items) {
            // Only a button that was on is touched. With 2 on, turning on 4 sets 2 to 0 and, once
            // opened, marks it modified; 3, which was off, keeps its flag.
            if (&other != state && other.kind == KH_ITEM_RADIOBUTTON &&
                other.radioGroup == state->radioGroup && other.value != 0.0) {
                other.value = 0.0;
                other.modified = other.modified || opened;
            }
        }
    }
    return true;
}

bool DialogSession::SetText(int16_t item, const std::string& text) {
    DialogItemState* state = Find(item);
    if (state == nullptr)
        return false;
    if (state->text != text) {
        state->text = text;
        state->modified = state->modified || opened;
    }
    return true;
}

bool DialogSession::SetEnabled(int16_t item, bool enable) {
    DialogItemState* state = Find(item);
    if (state == nullptr)
        return false;
    state->enabled = enable;
    return true;
}

void DialogSession::EnableMessage(int16_t item, int16_t message, bool enable) {
    // Message 0 is the host's default set: the update message.
    const int16_t actual = message == 0 ? KH_DIALOG_MSG_UPDATE : message;
    // The set holds what is off. Enabling a message for one item removes only that item's pair and
    // does not lift a switch-off made with item 0.
    if (enable)
        switchedOff.erase({item, actual});
    else
        switchedOff.insert({item, actual});
}

std::string DialogSession::Refusal(int16_t item, const std::string& reason) const {
    // Builds a line such as: dialog 7, item 2 (button "OK"): the item is disabled. The bracket is
    // left out when there is no such item.
    std::string text = "dialog " + std::to_string(number) + ", item " + std::to_string(item);
    if (const DialogItemState* state = Item(item)) {
        text += std::string(" (") + ItemKindName(state->kind);
        if (!state->text.empty())
            text += " \"" + state->text + "\"";
        text += ")";
    }
    return text + ": " + reason;
}

std::string DialogSession::CheckValue(int16_t item, const DialogItemState& state, double value) const {
    if (!std::isfinite(value))
        return Refusal(item, "the value is not a finite number");
    const bool integral = value == std::round(value);
    switch (state.kind) {
    case KH_ITEM_POPUP:
        // With 3 entries, 1, 2 and 3 pass, while 0, 4 and 1.5 are refused; a pop-up without
        // entries refuses every value.
        if (!integral || value < 1 || value > static_cast<double>(state.entries.size()))
            return Refusal(item, NumberText(value) + " is not an entry (1 to " +
                                     std::to_string(state.entries.size()) + ")");
        return {};
    case KH_ITEM_CHECKBOX:
        if (value != 0.0 && value != 1.0)
            return Refusal(item, NumberText(value) + " is neither 0 nor 1");
        return {};
    case KH_ITEM_RADIOBUTTON:
        if (value != 1.0)
            return Refusal(
                item, "a radio button is only turned on (1); choose another of its group to turn it off");
        return {};
    case KH_ITEM_SLIDER:
    case KH_ITEM_INTEGEREDIT:
        if (!integral)
            return Refusal(item, NumberText(value) + " is not a whole number");
        break;
    case KH_ITEM_REALEDIT:
        break;
    default:
        return Refusal(item, "it holds no value; click it instead");
    }
    if (HasRange(state) && (value < state.minimum || value > state.maximum))
        return Refusal(item, NumberText(value) + " is outside " + NumberText(state.minimum) + " to " +
                                 NumberText(state.maximum));
    return {};
}

std::string DialogSession::Change(int16_t item, double value) {
    const DialogItemState* state = Item(item);
    if (state == nullptr)
        return Refusal(item, "the dialog has no such item (it has " + std::to_string(items.size()) + ")");
    if (!HoldsValue(state->kind))
        return Refusal(item, "it holds no value; click it instead");
    if (!state->enabled)
        return Refusal(item, "the item is disabled");
    if (std::string refused = CheckValue(item, *state, value); !refused.empty())
        return refused;
    const int32_t kind = state->kind;
    // Must be read before SetValue overwrites the old value.
    const bool changed = state->value != value;
    SetValue(item, value);
    // Ticking a check box sends CLICK, CHANGE and UPDATE; choosing a radio button that is already
    // on sends CLICK and UPDATE; moving a slider sends TRACK, CHANGE and UPDATE. If an answer
    // closes the dialog, the rest are not sent.
    if (kind == KH_ITEM_CHECKBOX || kind == KH_ITEM_RADIOBUTTON)
        Deliver(KH_DIALOG_MSG_CLICK, item);
    else if (kind == KH_ITEM_SLIDER && changed)
        Deliver(KH_DIALOG_MSG_TRACK, item);
    if (changed && open)
        Deliver(KH_DIALOG_MSG_CHANGE, item);
    if (open)
        Deliver(KH_DIALOG_MSG_UPDATE, 0);
    return {};
}

std::string DialogSession::Click(int16_t item) {
    const DialogItemState* state = Item(item);
    if (state == nullptr)
        return Refusal(item, "the dialog has no such item (it has " + std::to_string(items.size()) + ")");
    if (!state->enabled)
        return Refusal(item, "the item is disabled");
    switch (state->kind) {
    // Check boxes and radio buttons go through Change, which sends the click message itself.
    case KH_ITEM_CHECKBOX:
        return Change(item, state->value != 0.0 ? 0.0 : 1.0);
    case KH_ITEM_RADIOBUTTON:
        return Change(item, 1.0);
    case KH_ITEM_BUTTON:
    case KH_ITEM_ICON:
    case KH_ITEM_STATICTEXT:
        Deliver(KH_DIALOG_MSG_CLICK, item);
        if (open)
            Deliver(KH_DIALOG_MSG_UPDATE, 0);
        return {};
    default:
        return Refusal(item, "it cannot be clicked; set its value instead");
    }
}

std::string DialogSession::Close(int16_t item) {
    if (Item(item) == nullptr)
        return Refusal(item, "the dialog has no such item (it has " + std::to_string(items.size()) + ")");
    // The callback may still abort on the close message; the closing item is then 0, yet the
    // action counts as accepted.
    Finish(item);
    return {};
}

void DialogSession::Deliver(int16_t message, int16_t item) {
    if (!open)
        return;
    const bool always = message == KH_DIALOG_MSG_INIT || message == KH_DIALOG_MSG_CLOSE;
    // A pair with item 0 silences the message for the whole dialog, a pair with an item number for
    // that item alone.
    if (!always && (switchedOff.contains({0, message}) || switchedOff.contains({item, message})))
        return;
    const int16_t answer = callback(context, message, id, item);
    // An abort ends the dialog without a close message. Any other nonzero answer is the number of
    // the item to close with; it is ignored during the close message, because Finish is already
    // running and would be entered again.
    if (answer == KH_DIALOG_ABORT)
        Abort();
    else if (answer != 0 && message != KH_DIALOG_MSG_CLOSE)
        Finish(answer);
}

void DialogSession::Finish(int16_t item) {
    if (!open)
        return;
    // Sent while the dialog is still open, so the callback can still read and set its items. If it
    // aborts, the item is not recorded.
    Deliver(KH_DIALOG_MSG_CLOSE, item);
    if (open) {
        open = false;
        closingItem = item;
    }
}

} // namespace simhost
