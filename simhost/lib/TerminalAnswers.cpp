/*
 * Plays the dialogs on a text terminal: draws the items, reads a line, and turns it into a change,
 * click or close on the session. AnswerDialog repeats this until the dialog is closed, with Act
 * returning an empty text for success or the reason for a refusal. Both kinds of dialog read
 * through ReadLine, which tells a typed line from the end of the input and from a Ctrl-C. Text
 * from items, titles and refusals passes through the Printable functions before it is shown.
 */
#include "TerminalAnswers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <numeric>

#include "Printable.h"

namespace simhost {

namespace {

const char* Help() {
    return "  N=VALUE sets item N (a number, or a pop-up entry's text); N clicks it; close N closes the "
           "dialog\n"
           "  with item N; show draws the dialog again\n";
}

// Also drops the carriage return that getline leaves on a CRLF line. For "  a b " the first kept
// character is at 2 and the last at 4, so 3 characters remain: "a b".
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text and
// "+3". The range is checked before the cast, so 40000 gives none instead of wrapping to a
// negative item.
std::optional<int16_t> ItemNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > INT16_MAX)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

std::string NoItemNumber(const char* command, const std::string& given) {
    return std::string(command) + " takes an item number from 1 to " + std::to_string(INT16_MAX) +
           ", not \"" + Excerpt(given) + "\"";
}

std::optional<double> NumberOf(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// 17 significant digits are enough to read the same double back, so a value typed as shown changes
// nothing; 0.1 therefore appears as 0.10000000000000001.
std::string ValueText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The item's value as it looks: a check mark, a chosen entry, a number with its range.
std::string Shown(const DialogItemState& item) {
    switch (item.kind) {
    case KH_ITEM_CHECKBOX:
        return std::string(item.value != 0.0 ? "[x] " : "[ ] ") + "\"" + item.text + "\"";
    case KH_ITEM_RADIOBUTTON:
        return std::string(item.value != 0.0 ? "(o) " : "( ) ") + "\"" + item.text + "\" (group " +
               std::to_string(item.radioGroup) + ")";
    case KH_ITEM_POPUP: {
        // A pop-up's value is the entry's position counted from 1. With entries Red and Blue and
        // value 2 this gives "1 Red  2 <Blue>".
        std::string text;
        for (std::size_t e = 0; e < item.entries.size(); ++e) {
            const bool chosen = item.value == static_cast<double>(e + 1);
            text += (e > 0 ? "  " : "") + std::to_string(e + 1) + (chosen ? " <" : " ") + item.entries[e] +
                    (chosen ? ">" : "");
        }
        return text;
    }
    case KH_ITEM_SLIDER:
    case KH_ITEM_INTEGEREDIT:
    case KH_ITEM_REALEDIT:
        // Both bounds at 0 mean that no range is shown.
        return ValueText(item.value) +
               (item.minimum != 0.0 || item.maximum != 0.0
                    ? "  (" + ValueText(item.minimum) + " to " + ValueText(item.maximum) + ")"
                    : "");
    default:
        return "\"" + item.text + "\"";
    }
}

// A filter as a user reads it: a MIME text as it is, a type's number by the type's name.
std::string FilterName(const std::string& filter) {
    // Must come before the test for digits, which would match this number too and name it only as
    // a file type.
    if (filter == std::to_string(KH_FILETYPE_PROGRAM))
        return "programs";
    if (!filter.empty() && filter.find_first_not_of("0123456789") == std::string::npos)
        return "file type " + filter;
    return filter;
}

} // namespace

void TerminalAnswers::Draw(const DialogSession& dialog) {
    out << "\n== dialog " << dialog.Number() << " \"" << Printable(dialog.Title()) << "\"\n";
    // Top to bottom and left to right, as the resource places the items.
    std::vector<std::size_t> order(dialog.Items().size());
    // Sorts indices, not items, because the number drawn is index + 1 and must stay the one that
    // the commands take. Items at the same place keep their number order.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const DialogItemState& first = dialog.Items()[a];
        const DialogItemState& second = dialog.Items()[b];
        return first.y != second.y ? first.y < second.y : first.x < second.x;
    });
    for (const std::size_t index : order) {
        const DialogItemState& item = dialog.Items()[index];
        char head[48];
        std::snprintf(head, sizeof head, "  %3zu  %-13s", index + 1, ItemKindName(item.kind));
        out << head << Printable(Shown(item)) << (item.enabled ? "" : "  (disabled)") << "\n";
    }
}

std::string TerminalAnswers::Act(DialogSession& dialog, const std::string& line) {
    if (line == "show") {
        Draw(dialog);
        return {};
    }
    // Tested before the search for "=", so "close 3=4" is refused as a bad item number and not
    // read as a value. A bare "close" has no trailing space after trimming and ends up as not a
    // command.
    if (line.rfind("close ", 0) == 0) {
        const std::string itemText = Trimmed(line.substr(6));
        const std::optional<int16_t> item = ItemNumber(itemText);
        return item ? dialog.Close(*item) : NoItemNumber("close", itemText);
    }
    // The first "=" splits the line, so "3=a=b" gives item 3 the value "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        const std::optional<int16_t> item = ItemNumber(line);
        return item ? dialog.Click(*item) : "not a command: \"" + Excerpt(line) + "\"\n" + Help();
    }
    const std::string itemText = Trimmed(line.substr(0, equals));
    const std::optional<int16_t> item = ItemNumber(itemText);
    const std::string valueText = Trimmed(line.substr(equals + 1));
    if (!item)
        return NoItemNumber("N=VALUE", itemText);
    // A number is tried before the entries' texts, so "3=2" means position 2 even in a pop-up with
    // an entry named "2".
    if (const std::optional<double> value = NumberOf(valueText))
        return dialog.Change(*item, *value);
    const DialogItemState* state = dialog.Item(*item);
    if (state != nullptr) {
        // Of entries with the same text the first is taken; its offset plus 1 is the value.
        const auto entry = std::find(state->entries.begin(), state->entries.end(), valueText);
        if (entry != state->entries.end())
            return dialog.Change(*item, static_cast<double>(entry - state->entries.begin() + 1));
    }
    return "item " + std::to_string(*item) + " takes no value \"" + Excerpt(valueText) + "\"";
}

// The wait is bracketed by BeginWait and EndWait, and a Ctrl-C wins over whatever getline
// returned. The stream's error state is then cleared, or every later read would fail at once.
TerminalAnswers::Input TerminalAnswers::ReadLine(std::string& line) {
    if (interrupts != nullptr)
        interrupts->BeginWait();
    const bool read = static_cast<bool>(std::getline(in, line));
    if (interrupts != nullptr && interrupts->EndWait()) {
        in.clear();
        out << "\n";
        return Input::Interrupted;
    }
    return read ? Input::Line : Input::Ended;
}

void TerminalAnswers::AnswerDialog(DialogSession& dialog) {
    Draw(dialog);
    out << Help();
    while (dialog.IsOpen()) {
        out << "dialog " << dialog.Number() << "> " << std::flush;
        std::string line;
        const Input input = ReadLine(line);
        if (input == Input::Ended)
            throw AnswerError("the input ended while dialog " + std::to_string(dialog.Number()) +
                              " was open");
        if (input == Input::Interrupted) {
            Require(dialog.Close(EscapeButton(dialog)));
            break;
        }
        line = Trimmed(line);
        // Here an empty line only prompts again, whereas in a file dialog it cancels.
        if (line.empty())
            continue;
        const std::string refusal = Act(dialog, line);
        // Act has already drawn the dialog for "show", and a closed dialog is not drawn again.
        if (!refusal.empty())
            out << "refused: " << PrintableLines(refusal) << "\n";
        else if (dialog.IsOpen() && line != "show")
            Draw(dialog);
    }
    out << "dialog " << dialog.Number() << " closed with item " << dialog.ClosingItem() << "\n";
}

std::optional<std::filesystem::path> TerminalAnswers::AnswerFileDialog(const FileDialogRequest& request) {
    static const char* const types[] = {"open a file", "save a file", "choose a folder"};
    // A type outside 0 to 2 is shown as "?", which keeps the index within the array.
    out << "\n== file dialog \"" << Printable(request.title) << "\" ("
        << (request.type >= 0 && request.type <= 2 ? types[request.type] : "?") << ")";
    for (const std::string& filter : request.filters)
        out << " [" << Printable(FilterName(filter)) << "]";
    out << "\n";
    // As a host's dialog, it takes only what it can give and asks again.
    for (;;) {
        out << "path (empty to cancel)> " << std::flush;
        std::string line;
        const Input input = ReadLine(line);
        // The end of the input is no cancel: it throws, since asking again could never get a line.
        if (input == Input::Ended)
            throw AnswerError("the input ended while file dialog \"" + request.title + "\" was open");
        if (input == Input::Interrupted)
            return std::nullopt;
        line = Trimmed(line);
        if (line.empty())
            return std::nullopt;
        const std::string refusal = RefusedChoice(request, line);
        if (refusal.empty())
            return std::filesystem::path(line);
        out << "refused: " << Printable(refusal) << "\n";
    }
}

} // namespace simhost
