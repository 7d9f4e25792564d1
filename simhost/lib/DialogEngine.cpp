/*
 * Runs modal and file dialogs to their end by handing each to the answerer, and logs what was
 * shown. Open dialogs form a stack, so one started while another is running finishes first. An
 * AnswerError stops here: the dialog ends, the first reason is kept, and the caller still gets
 * KH_NOERROR.
 */
#include "DialogEngine.h"

#include <system_error>

#include "HostText.h"

namespace simhost {

KHErr DialogEngine::RunModal(const KHDialogDefinition& definition, KHDialogCallback callback, void* context,
                             int16_t* closingItem) {
    *closingItem = 0;
    // Ids run from 1 to 32767 and then start again at 1, so 0 is never given out.
    lastId = static_cast<int16_t>(lastId == INT16_MAX ? 1 : lastId + 1);
    // Held by pointer, so the reference below stays valid when a nested dialog makes the vector
    // grow.
    open.push_back(std::make_unique<DialogSession>(lastId, definition, callback, context));
    DialogSession& dialog = *open.back();
    dialog.Open();
    try {
        // The opening message may already have closed the dialog, and then no answerer is needed.
        if (dialog.IsOpen()) {
            if (answerer == nullptr)
                throw AnswerError("nobody answers dialog " + std::to_string(dialog.Number()) +
                                  ": give --answers FILE or --accept, or run at a terminal");
            answerer->AnswerDialog(dialog);
            if (dialog.IsOpen())
                throw AnswerError("the answers leave dialog " + std::to_string(dialog.Number()) + " open");
        }
    } catch (const AnswerError& error) {
        Refuse(error.what());
        dialog.Abort();
    }
    *closingItem = dialog.ClosingItem();
    // Logged on closing, so a nested dialog is listed before the one beneath it, and before
    // pop_back destroys the session.
    shown.push_back({dialog.Number(), dialog.ClosingItem()});
    open.pop_back();
    return KH_NOERROR;
}

DialogSession* DialogEngine::Find(int16_t id) {
    // A dialog that has closed but is still on the stack is not found.
    for (const auto& dialog : open)
        if (dialog->Id() == id && dialog->IsOpen())
            return dialog.get();
    return nullptr;
}

KHErr DialogEngine::RunFileDialog(const KHFileDialogRequest& plain, char* path, int32_t pathSize,
                                  uint8_t* confirmed) {
    *confirmed = 0;
    // Null titles and filters become empty strings, as a std::string must not be built from null.
    FileDialogRequest request{plain.type, plain.title != nullptr ? plain.title : "", {}};
    for (int32_t i = 0; plain.filters != nullptr && i < plain.filterCount; ++i)
        request.filters.emplace_back(plain.filters[i] != nullptr ? plain.filters[i] : "");
    fileDialogs.push_back(request);
    std::optional<std::filesystem::path> chosen;
    try {
        if (answerer == nullptr)
            throw AnswerError("nobody answers file dialog \"" + request.title +
                              "\": give --answers FILE or --accept, or run at a terminal");
        chosen = answerer->AnswerFileDialog(request);
        if (chosen) {
            Require(RefusedChoice(request, *chosen));
            // As a real host's dialog, it hands back an absolute location, resolved when chosen.
            std::error_code error;
            chosen = std::filesystem::absolute(*chosen, error);
            if (error)
                throw AnswerError("file dialog \"" + request.title + "\": " + error.message());
            // Equality is refused too, because the terminating zero needs a byte: a pathSize of
            // 260 takes at most 259.
            if (chosen->string().size() >= static_cast<std::size_t>(pathSize))
                throw AnswerError("file dialog \"" + request.title + "\": the path is too long");
        }
    } catch (const AnswerError& error) {
        Refuse(error.what());
        // Drops a path that failed a check after it was chosen, so the caller sees a cancel.
        chosen.reset();
    }
    if (chosen) {
        CopyText(chosen->string(), path, static_cast<std::size_t>(pathSize));
        *confirmed = 1;
    }
    return KH_NOERROR;
}

void DialogEngine::Refuse(const std::string& reason) {
    // Later refusals are dropped, so the message names the answer that failed first.
    if (answerError.empty())
        answerError = reason;
}

} // namespace simhost
