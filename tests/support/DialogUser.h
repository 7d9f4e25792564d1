// A user at the host's dialogs, played by a test: it acts on each dialog as the test says.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "DialogAnswerer.h"

namespace testsupport {

class DialogUser final : public simhost::DialogAnswerer {
public:
    std::function<void(simhost::DialogSession&)> act;
    std::optional<std::filesystem::path> chosenFile; // every file dialog's answer; none: cancel

    void AnswerDialog(simhost::DialogSession& dialog) override { act(dialog); }
    std::optional<std::filesystem::path> AnswerFileDialog(const simhost::FileDialogRequest&) override {
        return chosenFile;
    }
};

} // namespace testsupport
