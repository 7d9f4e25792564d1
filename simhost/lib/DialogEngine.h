// The host's dialog library: the modal dialogs that are open, one on top of the other, and who
// answers them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DialogAnswerer.h"
#include "DialogSession.h"

namespace simhost {

struct ShownDialog {
    int32_t number = 0;
    int16_t closingItem = 0;
};

class DialogEngine {
public:
    // Not owned; null: every dialog ends unanswered.
    void SetAnswerer(DialogAnswerer* given) { answerer = given; }

    // Runs the dialog: the opening message, then the answerer's actions until it is closed. A
    // refused answer ends it with closing item 0 and is kept in FirstRefusal().
    KHErr RunModal(const KHDialogDefinition& definition, KHDialogCallback callback, void* context,
                   int16_t* closingItem);
    // The open dialog of that id; null when there is none.
    DialogSession* Find(int16_t id);
    // The chosen path into `path`; a refused answer is a cancel and is kept in FirstRefusal().
    KHErr RunFileDialog(const KHFileDialogRequest& request, char* path, int32_t pathSize, uint8_t* confirmed);

    void ResetRectangles() { ++rectangleResets; }
    int RectangleResets() const { return rectangleResets; }
    const std::vector<ShownDialog>& Shown() const { return shown; }
    const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs; }
    // The first answer that could not be given, empty when none.
    const std::string& FirstRefusal() const { return answerError; }

private:
    void Refuse(const std::string& reason);

    DialogAnswerer* answerer = nullptr;
    std::vector<std::unique_ptr<DialogSession>> open;
    int16_t lastId = 0;
    int rectangleResets = 0;
    std::vector<ShownDialog> shown;
    std::vector<FileDialogRequest> fileDialogs;
    std::string answerError;
};

} // namespace simhost
