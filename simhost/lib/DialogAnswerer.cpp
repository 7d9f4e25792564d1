/*
 * Turns a refused user action into an AnswerError and answers dialogs by pressing their agreeing
 * button. A click that is refused, or that leaves the dialog open, ends in an exception, not in a
 * try of another button.
 */
#include "DialogAnswerer.h"

namespace simhost {

void Require(const std::string& refusal) {
    if (!refusal.empty())
        throw AnswerError(refusal);
}

void AcceptAnswers::AnswerDialog(DialogSession& dialog) {
    // The label is the outer loop, so an "OK" button wins even when a "Close" button stands
    // earlier among the items.
    for (const char* agreeing : {"OK", "Close"}) {
        for (std::size_t i = 0; i < dialog.Items().size(); ++i) {
            const DialogItemState& item = dialog.Items()[i];
            if (item.kind == KH_ITEM_BUTTON && item.text == agreeing) {
                Require(dialog.Click(static_cast<int16_t>(i + 1)));
                if (!dialog.IsOpen())
                    return;
                throw AnswerError("dialog " + std::to_string(dialog.Number()) + " stays open after its \"" +
                                  agreeing + "\" button");
            }
        }
    }
    throw AnswerError("dialog " + std::to_string(dialog.Number()) +
                      " has neither an \"OK\" nor a \"Close\" button");
}

std::optional<std::filesystem::path> AcceptAnswers::AnswerFileDialog(const FileDialogRequest&) {
    return std::nullopt;
}

} // namespace simhost
