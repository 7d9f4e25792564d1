/*
 * Turns a JSON script into a list of checked answers, then plays them against the dialogs, one
 * answer for each dialog shown. The constructor checks the form of the whole script before a
 * dialog is answered; what depends on the live dialog, such as a pop-up's entries, is checked only
 * while answering. Both answering methods draw on the same list through Next, whose position only
 * moves forward, so file dialogs and other dialogs must be scripted in the order in which they
 * appear.
 */
#include "ScriptAnswers.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "JsonInput.h"
#include "Printable.h"

namespace simhost {

namespace {

using nlohmann::json;

// Whether `value` is an integer from 1 to `maximum`, read without wrapping.
bool CountsUpTo(const json& value, int64_t maximum) {
    // Parsed integers are held as unsigned unless negative, so both kinds are tested. A 2.0 is a
    // floating-point number and fails both.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() >= 1 && value.get<uint64_t>() <= static_cast<uint64_t>(maximum);
    return value.is_number_integer() && value.get<int64_t>() >= 1 && value.get<int64_t>() <= maximum;
}

const char* const ActionForms = "{\"set\": ITEM, \"value\": V}, {\"click\": ITEM} or {\"close\": ITEM}";

// The value as the script gives it, for a refusal.
std::string Given(const json& value) {
    // With the default handler, dump throws on invalid UTF-8; replacing the bad bytes lets the
    // refusal still be worded.
    return Excerpt(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Throws without a place in the script; the constructor catches the exception and adds the
// action's pointer.
int16_t ItemNumber(const json& value) {
    if (!CountsUpTo(value, INT16_MAX))
        throw std::invalid_argument("an item number from 1 to " + std::to_string(INT16_MAX) + ", not " +
                                    Given(value));
    return static_cast<int16_t>(value.get<int64_t>());
}

} // namespace

ScriptAnswers::ScriptAnswers(const json& script, std::string givenSource) : source(std::move(givenSource)) {
    // Fail does not return, so the code after each check can rely on it. An empty array passes,
    // and the first dialog shown is then refused.
    if (!script.is_object() || !script.contains("answers") || !script["answers"].is_array())
        Fail("", "the script is an object with an array \"answers\"");
    const json& list = script["answers"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string place = "/answers/" + std::to_string(i);
        const json& entry = list[i];
        // Filled in place: the reference holds because `answers` does not grow again before the
        // next entry.
        Answer& answer = answers.emplace_back();
        answer.place = place;
        if (entry.is_object() && entry.contains("fileDialog")) {
            answer.fileDialog = true;
            const json& choice = entry["fileDialog"];
            // An empty string is refused like a number. Null passes both tests and leaves `path`
            // without a value, which means cancel.
            if (choice.is_string() && !choice.get<std::string>().empty())
                answer.path = std::filesystem::path(choice.get<std::string>());
            else if (!choice.is_null())
                Fail(place + "/fileDialog", "a path, or null for a cancel, not " + Given(choice));
            continue;
        }
        if (!entry.is_object() || !entry.contains("dialog") || !entry["dialog"].is_number_integer())
            Fail(place,
                 "an answer is {\"dialog\": NUMBER, \"actions\": [...]} or {\"fileDialog\": PATH or null}, "
                 "not " +
                     Given(entry));
        // A dialog that is no integer was refused above with the form of an answer; an integer out
        // of range, such as 0, is refused here with the pointer of the number itself.
        if (!CountsUpTo(entry["dialog"], INT32_MAX))
            Fail(place + "/dialog", "a dialog number from 1 to " + std::to_string(INT32_MAX) + ", not " +
                                        Given(entry["dialog"]));
        answer.dialog = entry["dialog"].get<int32_t>();
        if (!entry.contains("actions") || !entry["actions"].is_array())
            Fail(place + "/actions", "an array of actions");
        const json& actions = entry["actions"];
        for (std::size_t a = 0; a < actions.size(); ++a) {
            const std::string actionPlace = place + "/actions/" + std::to_string(a);
            const json& step = actions[a];
            Action action;
            try {
                // Must come first, since value() further down throws the library's own exception
                // on anything but an object.
                if (!step.is_object())
                    throw std::invalid_argument(ActionForms + std::string(", not ") + Given(step));
                if (step.contains("set")) {
                    action.kind = Action::Kind::Set;
                    action.item = ItemNumber(step["set"]);
                    // A missing "value" reads as null and so reaches the last branch, where
                    // contains() tells it from a null that was written out. Strings are kept as
                    // text, because the entries they name are known only once the dialog is shown.
                    const json& value = step.value("value", json());
                    if (value.is_boolean())
                        action.value = value.get<bool>() ? 1.0 : 0.0;
                    else if (value.is_number())
                        action.value = value.get<double>();
                    else if (value.is_string())
                        action.value = value.get<std::string>();
                    else
                        throw std::invalid_argument(
                            "\"value\": a number, true or false, or a pop-up entry's text, " +
                            (step.contains("value") ? "not " + Given(value) : std::string("none is given")));
                } else if (step.contains("click")) {
                    // The kind needs no setting, as an Action starts out as a Click.
                    action.item = ItemNumber(step["click"]);
                } else if (step.contains("close")) {
                    action.kind = Action::Kind::Close;
                    action.item = ItemNumber(step["close"]);
                } else {
                    throw std::invalid_argument(ActionForms + std::string(", not ") + Given(step));
                }
                // Checked before value() reads it: a wrong type there would throw a JSON type
                // error, which the catch below does not take.
                if (step.contains("ifEnabled") && !step["ifEnabled"].is_boolean())
                    throw std::invalid_argument("\"ifEnabled\": true or false, not " +
                                                Given(step["ifEnabled"]));
                action.ifEnabled = step.value("ifEnabled", false);
            } catch (const std::invalid_argument& error) {
                Fail(actionPlace, error.what());
            }
            answer.actions.push_back(std::move(action));
        }
    }
}

ScriptAnswers ScriptAnswers::FromFile(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = ReadRegularFile(file);
    } catch (const JsonInputError& error) {
        throw AnswerError(Printable(error.what()));
    }
    // No text and no exception is reported as a file that does not exist.
    if (!text)
        throw AnswerError(Printable(file.string() + ": cannot be read: " + std::strerror(ENOENT)));
    return FromText(*text, file.string());
}

ScriptAnswers ScriptAnswers::FromText(std::string_view text, const std::string& source) {
    ParsedJson script;
    try {
        script = ParseJson(text, source);
    } catch (const JsonInputError& error) {
        throw AnswerError(Printable(error.what()));
    }
    // Excess depth comes back in the result instead of as an exception, so it needs its own test
    // before the value is used.
    if (script.tooDeep)
        throw AnswerError(Printable(source + ": " + *script.tooDeep + ": nested deeper than " +
                                    std::to_string(MaxJsonDepth) + " levels"));
    return ScriptAnswers(script.value, source);
}

void ScriptAnswers::Fail(const std::string& place, const std::string& reason) const {
    // The message carries the script's own texts: printed whole, whatever bytes they hold.
    throw AnswerError(Printable(source + ": " + (place.empty() ? "" : place + ": ") + reason));
}

// Lists the answers from `next` on: with three in the script and two drawn, only /answers/2 is
// left. An answer that was drawn and then failed counts as used.
std::vector<std::string> ScriptAnswers::LeftOver() const {
    std::vector<std::string> left;
    for (std::size_t i = next; i < answers.size(); ++i)
        left.push_back(answers[i].place + (answers[i].fileDialog
                                               ? std::string(" (a file dialog)")
                                               : " (dialog " + std::to_string(answers[i].dialog) + ")"));
    return left;
}

// The reference stays valid because `answers` is not changed after construction.
const ScriptAnswers::Answer& ScriptAnswers::Next(const std::string& what) {
    if (next >= answers.size())
        Fail("", "no answer is left for " + what);
    return answers[next++];
}

void ScriptAnswers::AnswerDialog(DialogSession& dialog) {
    const std::string what = "dialog " + std::to_string(dialog.Number()) + " (\"" + dialog.Title() + "\")";
    const Answer& answer = Next(what);
    if (answer.fileDialog || answer.dialog != dialog.Number())
        Fail(answer.place, what + " is shown, the answer is for " +
                               (answer.fileDialog ? std::string("a file dialog")
                                                  : "dialog " + std::to_string(answer.dialog)));
    for (std::size_t a = 0; a < answer.actions.size(); ++a) {
        const Action& action = answer.actions[a];
        const std::string place = answer.place + "/actions/" + std::to_string(a);
        // Tested before every action, so a step that follows the closing one is refused even when
        // it is marked ifEnabled.
        if (!dialog.IsOpen())
            Fail(place, what + " is already closed");
        // The state is looked up afresh for each action, so one that an earlier action enabled is
        // no longer passed over. An unknown item is not passed over either.
        if (const DialogItemState* item = dialog.Item(action.item);
            action.ifEnabled && item != nullptr && !item->enabled)
            continue;
        std::string refusal;
        switch (action.kind) {
        case Action::Kind::Set: {
            double value = 0.0;
            if (const auto* number = std::get_if<double>(&action.value)) {
                value = *number;
            } else {
                const std::string& entry = std::get<std::string>(action.value);
                const DialogItemState* item = dialog.Item(action.item);
                const auto found = item != nullptr
                                       ? std::find(item->entries.begin(), item->entries.end(), entry)
                                       : std::vector<std::string>::const_iterator();
                // The null test comes first, so the placeholder iterator is never compared.
                if (item == nullptr || found == item->entries.end())
                    Fail(place,
                         "item " + std::to_string(action.item) + " has no entry \"" + Excerpt(entry) + "\"");
                // Entries count from 1: the second one is at offset 1 and gives 2. Of equal texts
                // the first wins.
                value = static_cast<double>(found - item->entries.begin() + 1);
            }
            refusal = dialog.Change(action.item, value);
            break;
        }
        case Action::Kind::Click:
            refusal = dialog.Click(action.item);
            break;
        case Action::Kind::Close:
            refusal = dialog.Close(action.item);
            break;
        }
        // An empty refusal means that the dialog took the action.
        if (!refusal.empty())
            Fail(place, refusal);
    }
    // Also catches an answer with no actions, for which the loop never ran.
    if (dialog.IsOpen())
        Fail(answer.place, "the actions leave " + what + " open");
}

std::optional<std::filesystem::path> ScriptAnswers::AnswerFileDialog(const FileDialogRequest& request) {
    const std::string what = "file dialog \"" + request.title + "\"";
    const Answer& answer = Next(what);
    if (!answer.fileDialog)
        Fail(answer.place, what + " is shown, the answer is for dialog " + std::to_string(answer.dialog));
    return answer.path;
}

} // namespace simhost
