// The user at the terminal answers the dialogs: each dialog is drawn as text and the user types item
// changes and clicks. The streams are given, so that a test can play the user.
#pragma once

#include <istream>
#include <ostream>

#include "DialogAnswerer.h"

namespace simhost {

class TerminalAnswers final : public DialogAnswerer {
public:
    TerminalAnswers(std::istream& in, std::ostream& out) : in(in), out(out) {}

    // Commands: "N=VALUE" sets item N (a number, or a pop-up entry's text), "N" clicks it, "close N"
    // closes the dialog with it, "show" draws it again. A refused action is shown and the dialog stays
    // as it was; the end of the input throws AnswerError.
    void AnswerDialog(DialogSession& dialog) override;
    // Asks for a path; an empty line cancels.
    std::optional<std::filesystem::path> AnswerFileDialog(const FileDialogRequest& request) override;

private:
    void Draw(const DialogSession& dialog);
    std::string Act(DialogSession& dialog, const std::string& line);

    std::istream& in;
    std::ostream& out;
};

} // namespace simhost
