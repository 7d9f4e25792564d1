// Dialog answers from a script: the user's actions for each dialog in the order the dialogs are
// shown. The format is in simhost/README.md.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "DialogAnswerer.h"

namespace simhost {

class ScriptAnswers final : public DialogAnswerer {
public:
    // Reads and checks the script; a script that is not of the format throws AnswerError naming
    // `source` and the JSON pointer of the fault.
    ScriptAnswers(const nlohmann::json& script, std::string source);
    // A regular file only, never one that blocks the reading (a FIFO, a device); a file that cannot
    // be read, is not JSON or is nested too deep throws AnswerError as well.
    static ScriptAnswers FromFile(const std::filesystem::path& file);
    static ScriptAnswers FromText(std::string_view text, const std::string& source);

    void AnswerDialog(DialogSession& dialog) override;
    std::optional<std::filesystem::path> AnswerFileDialog(const FileDialogRequest& request) override;
    std::vector<std::string> LeftOver() const override;

private:
    struct Action {
        enum class Kind { Set, Click, Close };
        Kind kind = Kind::Click;
        int16_t item = 0;
        std::variant<double, std::string> value; // Set: a number, or a pop-up entry's text
        bool ifEnabled = false;                  // passed over while the item is disabled
    };
    struct Answer {
        std::string place; // its JSON pointer
        bool fileDialog = false;
        int32_t dialog = 0;
        std::vector<Action> actions;
        std::optional<std::filesystem::path> path; // a file dialog's choice; none: cancel
    };

    const Answer& Next(const std::string& what);
    [[noreturn]] void Fail(const std::string& place, const std::string& reason) const;

    std::string source;
    std::vector<Answer> answers;
    std::size_t next = 0;
};

} // namespace simhost
