/*
 * Holds the checks that answers to dialogs have in common, and the answerer that agrees to
 * everything. A refusal travels as text: empty means accepted, and Require turns anything else
 * into an AnswerError. Buttons are looked up by their label and given as item numbers counted from
 * 1, which leaves 0 free for "not found".
 */
#include "DialogAnswerer.h"

#include <system_error>

#include "Printable.h"

namespace simhost {

void Require(const std::string& refusal) {
    if (!refusal.empty())
        throw AnswerError(refusal);
}

std::string RefusedChoice(const FileDialogRequest& request, const std::filesystem::path& path) {
    const std::string refused = "file dialog \"" + request.title + "\": " + Excerpt(path.string());
    // Passing an error code keeps the file system queries from throwing; a path that cannot be
    // examined counts as refused.
    std::error_code error;
    switch (request.type) {
    case KH_FILEDIALOG_OPENFILE:
        return std::filesystem::is_regular_file(path, error) ? "" : refused + " is not a file";
    case KH_FILEDIALOG_OPENFOLDER:
        return std::filesystem::is_directory(path, error) ? "" : refused + " is not a folder";
    default: {
        // A bare name such as "plan.txt" has no parent, so the current folder is tested; "out/"
        // has no file name and is refused.
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        return path.has_filename() && std::filesystem::is_directory(folder, error)
                   ? ""
                   : refused + " is not a file name in an existing folder";
    }
    }
}

namespace {

// The button with `text` (any button for null); 0 when the dialog has none.
int16_t Button(const DialogSession& dialog, const char* text) {
    for (std::size_t i = 0; i < dialog.Items().size(); ++i) {
        const DialogItemState& item = dialog.Items()[i];
        if (item.kind == KH_ITEM_BUTTON && (text == nullptr || item.text == text))
            return static_cast<int16_t>(i + 1);
    }
    return 0;
}

} // namespace

int16_t EscapeButton(const DialogSession& dialog) {
    // The null entry must stay last, since it matches any button.
    for (const char* text : {"Cancel", "Close", static_cast<const char*>(nullptr)})
        if (const int16_t item = Button(dialog, text))
            return item;
    throw AnswerError("dialog " + std::to_string(dialog.Number()) + " has no button to close it with");
}

void AcceptAnswers::AnswerDialog(DialogSession& dialog) {
    for (const char* agreeing : {"OK", "Close"}) {
        if (const int16_t item = Button(dialog, agreeing)) {
            Require(dialog.Click(item));
            // A click may leave the dialog open. That ends in an error at once, without trying
            // "Close" after "OK".
            if (!dialog.IsOpen())
                return;
            throw AnswerError("dialog " + std::to_string(dialog.Number()) + " stays open after its \"" +
                              agreeing + "\" button");
        }
    }
    throw AnswerError("dialog " + std::to_string(dialog.Number()) +
                      " has neither an \"OK\" nor a \"Close\" button");
}

std::optional<std::filesystem::path> AcceptAnswers::AnswerFileDialog(const FileDialogRequest&) {
    // An empty result is a cancel and not a refusal, so no error is recorded for it.
    return std::nullopt;
}

} // namespace simhost
