// The user at the terminal answers the dialogs: each dialog is drawn as text and the user types item
// changes and clicks. The streams are given, so that a test can play the user.
#pragma once

#include <istream>
#include <ostream>

#include "DialogAnswerer.h"

namespace simhost {

// A Ctrl-C at a prompt: the program lets it end the wait for a line, and tells whether it came.
class PromptInterrupts {
public:
    virtual ~PromptInterrupts() = default;
    virtual void BeginWait() = 0;
    // True when the user pressed Ctrl-C since BeginWait.
    virtual bool EndWait() = 0;
};

class TerminalAnswers final : public DialogAnswerer {
public:
    TerminalAnswers(std::istream& in, std::ostream& out, PromptInterrupts* interrupts = nullptr)
        : in(in), out(out), interrupts(interrupts) {}

    // Commands: "N=VALUE" sets item N (a number, or a pop-up entry's text), "N" clicks it, "close N"
    // closes the dialog with it, "show" draws it again. A refused action is shown and the dialog stays
    // as it was; the end of the input throws AnswerError. A Ctrl-C closes the dialog as Esc would.
    void AnswerDialog(DialogSession& dialog) override;
    // Asks for a path; an empty line or a Ctrl-C cancels.
    std::optional<std::filesystem::path> AnswerFileDialog(const FileDialogRequest& request) override;

private:
    void Draw(const DialogSession& dialog);
    std::string Act(DialogSession& dialog, const std::string& line);
    enum class Input { Line, Ended, Interrupted };
    Input ReadLine(std::string& line);

    std::istream& in;
    std::ostream& out;
    PromptInterrupts* interrupts;
};

} // namespace simhost
