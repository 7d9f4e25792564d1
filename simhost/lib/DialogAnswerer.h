// Who answers the host's dialogs: a script, a user who agrees to everything, the user at the
// terminal, or a test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DialogSession.h"

namespace simhost {

struct FileDialogRequest {
    int32_t type = KH_FILEDIALOG_OPENFILE; // KH_FILEDIALOG_...
    std::string title;
    std::vector<std::string> filters;
};

// An answer that cannot be given: the dialog is ended unanswered and the host reports the reason.
class AnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DialogAnswerer {
public:
    virtual ~DialogAnswerer() = default;
    // Acts on the open dialog as the user would, until it is closed; throws AnswerError when it
    // cannot.
    virtual void AnswerDialog(DialogSession& dialog) = 0;
    // The chosen path, none for a cancel; throws AnswerError when it cannot answer.
    virtual std::optional<std::filesystem::path> AnswerFileDialog(const FileDialogRequest& request) = 0;
    // The answers prepared for dialogs that did not come, each by where it stands.
    virtual std::vector<std::string> LeftOver() const { return {}; }
};

// Throws AnswerError with the refusal of a user action, when there is one.
void Require(const std::string& refusal);

// Why the file dialog cannot give `path`, empty when it can: an open-file dialog takes only an existing
// file, an open-folder dialog an existing folder, a save dialog a name in an existing folder.
std::string RefusedChoice(const FileDialogRequest& request, const std::filesystem::path& path);

// The item that Esc closes the dialog with: its "Cancel" button, else its "Close" button, else its
// first button. Throws AnswerError when it has no button.
int16_t EscapeButton(const DialogSession& dialog);

// Closes every dialog as a user who agrees would: with its "OK" button, or "Close" where it has
// none. Every file dialog is cancelled.
class AcceptAnswers final : public DialogAnswerer {
public:
    void AnswerDialog(DialogSession& dialog) override;
    std::optional<std::filesystem::path> AnswerFileDialog(const FileDialogRequest& request) override;
};

} // namespace simhost
