// A Ctrl-C at a terminal prompt closes the dialog as Esc would, and cancels a file dialog; it does
// not wait for the export to ask.
#include <sstream>

#include <gtest/gtest.h>

#include "DG/FileDialog.h"
#include "HostFixture.h"
#include "TerminalAnswers.h"
#include "host/ExportSettings.h"
#include "ui/ExportSettingsDialog.h"

namespace {

// The user presses Ctrl-C while the prompt waits for line `atWait` (from 1).
class CtrlC final : public simhost::PromptInterrupts {
public:
    explicit CtrlC(int atWait) : atWait(atWait) {}
    void BeginWait() override { ++waits; }
    bool EndWait() override { return waits == atWait; }

private:
    int atWait;
    int waits = 0;
};

class TerminalInterruptTest : public testsupport::HostFixture {};

TEST_F(TerminalInterruptTest, CtrlCAtTheSettingsPromptClosesTheDialogWithCancel) {
    std::istringstream typed("7\n"); // a click on "Export textures", then Ctrl-C
    std::ostringstream shown;
    CtrlC interrupt(2);
    simhost::TerminalAnswers terminal(typed, shown, &interrupt);
    Host().Dialogs().SetAnswerer(&terminal);
    ExportSettings settings(0, IO::Name());
    ExportSettingsDialog dialog(&settings);
    EXPECT_FALSE(dialog.Run());
    EXPECT_FALSE(dialog.Confirmed());
    ASSERT_EQ(Host().Dialogs().Shown().size(), 1u);
    EXPECT_EQ(Host().Dialogs().Shown()[0].closingItem, 2); // Cancel
    EXPECT_TRUE(settings.exportTextures);                  // nothing taken back
    EXPECT_NE(shown.str().find("dialog 32505 closed with item 2"), std::string::npos) << shown.str();
    EXPECT_TRUE(Host().Dialogs().FirstRefusal().empty());
}

TEST_F(TerminalInterruptTest, CtrlCAtAPathPromptCancelsTheFileDialog) {
    std::istringstream typed("/opt/Cinema 4D\n");
    std::ostringstream shown;
    CtrlC interrupt(1);
    simhost::TerminalAnswers terminal(typed, shown, &interrupt);
    Host().Dialogs().SetAnswerer(&terminal);
    DG::FileDialog fileDialog(DG::FileDialog::OpenFile);
    EXPECT_FALSE(fileDialog.Invoke());
    EXPECT_TRUE(Host().Dialogs().FirstRefusal().empty());
}

} // namespace
