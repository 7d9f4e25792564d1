// One open modal dialog on the host's side: its items with their values, texts, enabled states and
// modified flags, and the messages that reach the add-on's callback when the add-on or the user
// changes them.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DialogFunctions.h"

namespace simhost {

struct DialogItemState {
    int32_t kind = KH_ITEM_STATICTEXT;
    int16_t x = 0, y = 0, width = 0, height = 0;
    std::string text;
    std::string tooltip;
    std::vector<std::string> entries;
    int32_t radioGroup = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    double value = 0.0;
    bool enabled = true;
    bool modified = false;
};

// The name of an item kind as a user reads it, e.g. "check box".
const char* ItemKindName(int32_t kind);

class DialogSession {
public:
    DialogSession(int16_t id, const KHDialogDefinition& definition, KHDialogCallback callback, void* context);

    int16_t Id() const { return id; }
    int32_t Number() const { return number; }
    const std::string& Title() const { return title; }
    const std::vector<DialogItemState>& Items() const { return items; }
    // Item `item` from 1, null when the dialog has none of that number.
    const DialogItemState* Item(int16_t item) const;
    bool IsOpen() const { return open; }
    // The item that closed the dialog; 0 while open or when it was ended without an answer.
    int16_t ClosingItem() const { return closingItem; }

    // Sends the opening message.
    void Open();
    // Ends the dialog with closing item 0 and no further message.
    void Abort();

    // The add-on's calls. An item that the dialog lacks is refused (false).
    bool SetValue(int16_t item, double value);
    bool SetText(int16_t item, const std::string& text);
    bool SetEnabled(int16_t item, bool enable);
    void EnableMessage(int16_t item, int16_t message, bool enable);

    // The user's actions. Each answers an empty text, or why it was refused; a refused action
    // changes nothing.
    std::string Change(int16_t item, double value); // a pop-up, check box, radio button, slider or edit
    std::string Click(int16_t item);                // a button, icon, static text, check box or radio button
    std::string Close(int16_t item);                // closes the dialog with the item, as Enter or Esc would

private:
    DialogItemState* Find(int16_t item);
    std::string Refusal(int16_t item, const std::string& reason) const;
    std::string CheckValue(int16_t item, const DialogItemState& state, double value) const;
    // Sends a message unless the add-on switched it off; a nonzero answer closes the dialog.
    void Deliver(int16_t message, int16_t item);
    void Finish(int16_t item);

    int16_t id;
    int32_t number;
    std::string title;
    std::vector<DialogItemState> items;
    KHDialogCallback callback;
    void* context;
    std::set<std::pair<int16_t, int16_t>> switchedOff; // (item or 0, message)
    bool opened = false;                               // the opening message has been answered
    bool open = true;
    int16_t closingItem = 0;
};

} // namespace simhost
