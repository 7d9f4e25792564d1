// The host's dialog library through the add-on's DG calls: messages, values, modified flags, radio
// groups, switched-off messages, refused answers and a callback that fails.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DG/DG.h"
#include "DG/FileDialog.h"
#include "HostFixture.h"
#include "ScriptAnswers.h"
#include "TerminalAnswers.h"

namespace {

using RS::ItemKind;

// One small dialog: OK, Cancel, a check box, two radio buttons, a slider, a real edit, a pop-up.
class TestModule final : public RS::ResourceModule {
public:
    // The dialog brings its texts itself, so every list number gives an empty list.
    std::vector<std::string> StringList(Int32) const override { return {}; }
    // Only number 900 exists; another number gives no definition.
    std::optional<RS::DialogDefinition> Dialog(Int32 number) const override {
        if (number != 900)
            return std::nullopt;
        // The items are numbered from 1 in the order of this list: OK 1, Cancel 2, check box 3,
        // radio buttons 4 and 5, slider 6, real edit 7, pop-up 8, label 9. The callback and the
        // scripts use these numbers, so an item added in the middle shifts them all.
        return RS::DialogDefinition{
            900,
            "",
            "Test",
            {0, 0, 100, 100},
            {{.kind = ItemKind::Button, .text = "OK"},
             {.kind = ItemKind::Button, .text = "Cancel"},
             {.kind = ItemKind::CheckBox, .text = "Check"},
             {.kind = ItemKind::RadioButton, .text = "A", .radioGroup = 1},
             {.kind = ItemKind::RadioButton, .text = "B", .radioGroup = 1},
             {.kind = ItemKind::Slider, .minimum = 10, .maximum = 100},
             {.kind = ItemKind::RealEdit, .rangeMinimum = "0.0001", .rangeMaximum = "1000000.0"},
             {.kind = ItemKind::PopUp, .entries = {"One", "Two", "Three"}},
             {.kind = ItemKind::StaticText, .text = "Label"}}};
    }
};

// One message as the callback received it, comparable so that a whole sequence can be checked with
// one EXPECT_EQ.
struct Call {
    short message;
    short item;
    bool operator==(const Call&) const = default;
};

// What the callback saw, and the modified flags it read when the dialog closed.
struct Record {
    std::vector<Call> calls;
    std::vector<bool> modifiedAtClose;
    // Makes the callback throw at its first click.
    bool throwOnClick = false;
};

// The callback of most tests here. It logs each message into the Record whose address travels in
// userData, sets starting values, and lets the slider drive the real edit. What it returns for a
// click decides whether the dialog closes.
short Callback(short message, short dialogId, short item, DGUserData userData, DGMessageData) {
    auto& record = *reinterpret_cast<Record*>(userData);
    // Logged before anything else, so a message that ends in an exception is in the list as well.
    record.calls.push_back({message, item});
    switch (message) {
    case DG_MSG_INIT:
        DGEnableMessage(dialogId, 0, 0, false);
        // Starting values: radio button A is on, the slider stands at 50 and the real edit at 2.5.
        // Setting them at DG_MSG_INIT does not count as a modification by the user.
        DGSetItemValLong(dialogId, 4, 1);
        DGSetItemValLong(dialogId, 6, 50);
        DGSetItemValDouble(dialogId, 7, 2.5);
        return 0;
    case DG_MSG_CLICK:
        if (record.throwOnClick)
            throw std::runtime_error("callback failed");
        // OK and Cancel close the dialog with their own number. 0 keeps it open, as after a click
        // on the check box.
        return item == 1 || item == 2 ? item : 0;
    case DG_MSG_CHANGE:
        // A slider at 80 puts 8.0 into the real edit. This value is set by code, so no
        // DG_MSG_CHANGE for item 7 follows, but the item does count as modified.
        if (item == 6) // the real edit follows the slider
            DGSetItemValDouble(dialogId, 7, DGGetItemValLong(dialogId, 6) / 10.0);
        return 0;
    case DG_MSG_CLOSE:
        // The flags can only be read while the dialog still exists, so they are copied here. Item
        // i lands at index i - 1.
        for (short i = 1; i <= 9; ++i)
            record.modifiedAtClose.push_back(DGModified(dialogId, i));
        return item;
    default:
        return 0;
    }
}

// Opens the test dialog with scripted answers and keeps what the callback saw.
class ModalDialogTest : public testsupport::HostFixture {
protected:
    // `actions` is the text of a JSON array, put into a script with a single answer for dialog
    // 900. Gives the number of the closing item, or 0 when the dialog ended without one.
    short Run(const std::string& actions) {
        script = std::make_unique<simhost::ScriptAnswers>(
            nlohmann::json::parse(R"({"answers": [{"dialog": 900, "actions": )" + actions + "}]}"), "test");
        // The host gets a bare pointer, so the script lives in the fixture and outlasts the
        // dialog.
        Host().Dialogs().SetAnswerer(script.get());
        return DGModalDialog(&module, 900, &module, Callback, reinterpret_cast<DGUserData>(&record));
    }

    TestModule module;
    // Grows with each run; a test that opens the dialog repeatedly has to reset it.
    Record record;
    std::unique_ptr<simhost::ScriptAnswers> script;
};

TEST_F(ModalDialogTest, UserActionsReachTheCallbackAndOnlyChangesAfterOpeningCountAsModified) {
    const short closed =
        Run(R"([{"click": 3}, {"click": 5}, {"set": 6, "value": 80}, {"set": 8, "value": "Three"},
                                 {"click": 9}, {"click": 1}])");

    EXPECT_EQ(closed, 1);
    // A check box or radio button sends a click and then a change, the slider a track and then a
    // change, the pop-up a change alone. The label sends only its click, and OK its click followed
    // by the close.
    const std::vector<Call> expected{{DG_MSG_INIT, 0},   {DG_MSG_CLICK, 3},  {DG_MSG_CHANGE, 3},
                                     {DG_MSG_CLICK, 5},  {DG_MSG_CHANGE, 5}, {DG_MSG_TRACK, 6},
                                     {DG_MSG_CHANGE, 6}, {DG_MSG_CHANGE, 8}, {DG_MSG_CLICK, 9},
                                     {DG_MSG_CLICK, 1},  {DG_MSG_CLOSE, 1}};
    EXPECT_EQ(record.calls, expected); // no update message: the callback switched the default set off
    // Item 4 was set while opening, then turned off by its group; 7 followed the slider; 9 holds no value.
    EXPECT_EQ(record.modifiedAtClose,
              (std::vector<bool>{false, false, true, true, true, true, true, true, false}));
}

// Each case breaks one rule of an item or of the script, and the reported reason has to name it.
// The texts are parts of the full message.
TEST_F(ModalDialogTest, ARefusedAnswerEndsTheDialogUnansweredAndIsReported) {
    const struct {
        const char* actions;
        const char* reason;
    } cases[] = {
        {R"([{"click": 40}])", "dialog 900, item 40: the dialog has no such item (it has 9)"},
        {R"([{"set": 6, "value": 5}])", "is outside 10 to 100"},
        {R"([{"set": 7, "value": 0}])", "is outside 0.0001 to 1000000"},
        {R"([{"set": 8, "value": 4}])", "4 is not an entry (1 to 3)"},
        {R"([{"set": 8, "value": "Four"}])", "item 8 has no entry \"Four\""},
        {R"([{"set": 6, "value": 20.5}])", "20.5 is not a whole number"},
        {R"([{"set": 3, "value": 2}])", "2 is neither 0 nor 1"},
        {R"([{"set": 4, "value": 0}])", "a radio button is only turned on"},
        {R"([{"set": 1, "value": 1}])", "it holds no value"},
        {R"([{"click": 6}])", "it cannot be clicked"},
        {R"([{"click": 3}])", "the actions leave dialog 900 (\"Test\") open"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.actions);
        // A new host for each case, so that the refusal of an earlier case cannot be taken for
        // this one's.
        StartHost({});
        record = {};
        // Items count from 1, so 0 cannot be mistaken for a button.
        EXPECT_EQ(Run(testCase.actions), 0);
        EXPECT_NE(Host().Dialogs().FirstRefusal().find(testCase.reason), std::string::npos)
            << Host().Dialogs().FirstRefusal();
        // The list is never empty here, since DG_MSG_INIT is logged before the first action is
        // tried.
        EXPECT_NE(record.calls.back().message, DG_MSG_CLOSE); // ended without closing: nothing is taken back
    }
}

TEST_F(ModalDialogTest, ADisabledItemRefusesTheUser) {
    // A smaller callback that disables the check box and logs nothing, so it needs no user data.
    struct Disabling {
        static short Callback(short message, short dialogId, short item, DGUserData, DGMessageData) {
            if (message == DG_MSG_INIT)
                DGSetItemEnable(dialogId, 3, false);
            // Any clicked item closes the dialog here: had the click on the disabled check box
            // come through, the result would be 3 and not 0.
            return message == DG_MSG_CLICK ? item : 0;
        }
    };
    script = std::make_unique<simhost::ScriptAnswers>(
        nlohmann::json::parse(R"({"answers": [{"dialog": 900, "actions": [{"click": 3}]}]})"), "test");
    Host().Dialogs().SetAnswerer(script.get());
    EXPECT_EQ(DGModalDialog(&module, 900, &module, Disabling::Callback, 0), 0);
    EXPECT_NE(Host().Dialogs().FirstRefusal().find("the item is disabled"), std::string::npos);

    // A script may pass over an item that is greyed out, as a user would; the rest still applies.
    script = std::make_unique<simhost::ScriptAnswers>(
        nlohmann::json::parse(
            R"({"answers": [{"dialog": 900, "actions": [{"click": 3, "ifEnabled": true}, {"click": 1}]}]})"),
        "test");
    // The assignment above destroyed the script that the host was using, so the new one is set
    // before the next dialog opens.
    Host().Dialogs().SetAnswerer(script.get());
    EXPECT_EQ(DGModalDialog(&module, 900, &module, Disabling::Callback, 0), 1);
}

// The exception has to cross the host's dialog code and reach the caller of DGModalDialog with its
// type intact.
TEST_F(ModalDialogTest, AnExceptionInTheCallbackEndsTheDialogAndPassesToTheOpener) {
    record.throwOnClick = true;
    EXPECT_THROW(Run(R"([{"click": 1}])"), std::runtime_error);
    // The dialog is still listed as shown, with 0 as its closing item because no button closed it.
    ASSERT_EQ(Host().Dialogs().Shown().size(), 1u);
    EXPECT_EQ(Host().Dialogs().Shown()[0].closingItem, 0);
}

// This answerer needs no script. A cancelled file dialog is an ordinary answer for it, so no
// refusal is recorded.
TEST_F(ModalDialogTest, AcceptClosesWithOkAndCancelsFileDialogs) {
    simhost::AcceptAnswers accept;
    Host().Dialogs().SetAnswerer(&accept);
    EXPECT_EQ(DGModalDialog(&module, 900, &module, Callback, reinterpret_cast<DGUserData>(&record)), 1);
    DG::FileDialog dialog(DG::FileDialog::OpenFile);
    EXPECT_FALSE(dialog.Invoke());
    EXPECT_TRUE(Host().Dialogs().FirstRefusal().empty());
}

// Three outcomes are told apart: a path that is taken, a cancel, and a path that is refused. The
// last two both make Invoke return false, and only the refusal text separates them.
TEST_F(ModalDialogTest, AFileDialogGivesTheScriptsPathOnlyWhenTheDialogCanChooseIt) {
    const std::string file = (Folder() / "chosen.bin").string();
    // The file must exist to be opened. The stream is a temporary, so it is closed and written out
    // at the end of this statement.
    std::ofstream(file) << "x";
    // An existing file suits OpenFile and a folder does not. Save takes a file that is not there
    // yet, but only in a folder that exists.
    const struct {
        DG::FileDialog::Type type;
        std::string answer;
        bool confirmed;
        bool refused;
    } cases[] = {
        {DG::FileDialog::OpenFile, "\"" + file + "\"", true, false},
        {DG::FileDialog::OpenFile, "null", false, false},
        {DG::FileDialog::OpenFile, "\"" + Folder().string() + "\"", false, true},
        {DG::FileDialog::OpenFolder, "\"" + Folder().string() + "\"", true, false},
        {DG::FileDialog::Save, "\"" + (Folder() / "new.kubro").string() + "\"", true, false},
        {DG::FileDialog::Save, "\"" + (Folder() / "missing" / "new.kubro").string() + "\"", false, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.answer);
        StartHost({});
        // The answer goes into the script as it stands, which is why the paths carry their own
        // quotes while null, the cancel, has none.
        simhost::ScriptAnswers answers(
            nlohmann::json::parse(R"({"answers": [{"fileDialog": )" + testCase.answer + "}]}"), "test");
        Host().Dialogs().SetAnswerer(&answers);
        DG::FileDialog dialog(testCase.type);
        EXPECT_EQ(dialog.Invoke(), testCase.confirmed);
        // A cancel or a refusal leaves nothing selected.
        EXPECT_EQ(dialog.GetSelectionCount(), testCase.confirmed ? 1u : 0u);
        EXPECT_EQ(!Host().Dialogs().FirstRefusal().empty(), testCase.refused);
    }
}

// The same dialog and callback, but with the actions read from a stream and the dialog written to
// another.
TEST_F(ModalDialogTest, AtTheTerminalTheDialogIsDrawnAndTypedActionsAreApplied) {
    // Line by line: the slider goes to 80, the pop-up to its second entry, 5 is refused as below
    // 10, "click" is no command, 3 ticks the check box and 1 presses OK.
    std::istringstream typed("6=80\n8=Two\n6=5\nclick\n3\n1\n");
    std::ostringstream shown;
    simhost::TerminalAnswers terminal(typed, shown);
    Host().Dialogs().SetAnswerer(&terminal);
    EXPECT_EQ(DGModalDialog(&module, 900, &module, Callback, reinterpret_cast<DGUserData>(&record)), 1);
    const std::string text = shown.str();
    // The check box is looked for both empty and ticked, and the slider at 80, so the dialog must
    // be drawn again after changes.
    for (const char* expected :
         {"== dialog 900 \"Test\"", "    3  check box    [ ] \"Check\"",
          "    6  slider       80  (10 to 100)", "1 One  2 <Two>  3 Three",
          "refused: dialog 900, item 6 (slider): 5 is outside 10 to 100", "refused: not a command",
          "    3  check box    [x] \"Check\"", "dialog 900 closed with item 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // A refused line at the terminal is only shown and asked for again; unlike a script's, it does
    // not end the dialog or count as a refusal.
    EXPECT_TRUE(Host().Dialogs().FirstRefusal().empty());
}

// As a host's file dialog, the terminal's refuses a path that the dialog cannot give and asks again;
// its title names the filters.
TEST_F(ModalDialogTest, AtTheTerminalAFileDialogAsksAgainForAPathItCannotGive) {
    const std::string file = (Folder() / "chosen.bin").string();
    std::ofstream(file) << "x";
    // The first case types a missing file, then a folder, and is confirmed only at the third line.
    const struct {
        std::string typed;
        bool confirmed;
    } cases[] = {
        {"/nonexistent/file\n" + Folder().string() + "\n" + file + "\n", true},
        {"/nonexistent/file\n\n", false}, // an empty line still cancels
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.typed);
        std::istringstream typed(testCase.typed);
        std::ostringstream shown;
        simhost::TerminalAnswers terminal(typed, shown);
        Host().Dialogs().SetAnswerer(&terminal);
        DG::FileDialog dialog(DG::FileDialog::OpenFile);
        // The two filters appear in the title in the order added, the first as [programs] and the
        // second by its MIME type.
        dialog.AddFilter(FTM::ExecutableType);
        dialog.AddFilter(FTM::JpegType);
        EXPECT_EQ(dialog.Invoke(), testCase.confirmed);
        if (testCase.confirmed) {
            EXPECT_EQ(dialog.GetSelectedFile(0).ToNativePath().string(), file);
        }
        EXPECT_TRUE(Host().Dialogs().FirstRefusal().empty()) << Host().Dialogs().FirstRefusal();
        // The second text includes the prompt that follows the refusal, which proves that the path
        // is asked for again.
        for (const std::string& expected :
             {std::string("== file dialog \"\" (open a file) [programs] [image/jpeg]\n"),
              std::string(
                  "refused: file dialog \"\": /nonexistent/file is not a file\npath (empty to cancel)> ")})
            EXPECT_NE(shown.str().find(expected), std::string::npos) << expected << "\n" << shown.str();
    }
}

// The constructor alone checks the format, so no host or dialog is needed. Each message starts
// with the script's name and, inside the answers, the JSON path of the bad place.
TEST(ScriptAnswersTest, AScriptOutOfTheFormatIsRefusedAtItsPlace) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {R"([])", "test: the script is an object with an array \"answers\""},
        {R"({"answers": [{"actions": []}]})", "test: /answers/0: an answer is"},
        {R"({"answers": [{"dialog": 1}]})", "test: /answers/0/actions: an array of actions"},
        {R"({"answers": [{"dialog": 1, "actions": [{"click": 0}]}]})",
         "test: /answers/0/actions/0: an item number"},
        {R"({"answers": [{"dialog": 1, "actions": [{"set": 2}]}]})", "test: /answers/0/actions/0: \"value\""},
        {R"({"answers": [{"dialog": 1, "actions": [{"press": 2}]}]})",
         "test: /answers/0/actions/0: {\"set\""},
        {R"({"answers": [{"fileDialog": 3}]})", "test: /answers/0/fileDialog: a path, or null"},
        {R"({"answers": [{"dialog": 1, "actions": [{"click": 2, "ifEnabled": 1}]}]})",
         "test: /answers/0/actions/0: \"ifEnabled\": true or false"},
    };
    for (const auto& testCase : cases) {
        try {
            simhost::ScriptAnswers(nlohmann::json::parse(testCase.script), "test");
            // Reached only when the constructor accepted the script, which is the failure here.
            ADD_FAILURE() << testCase.script;
        } catch (const simhost::AnswerError& error) {
            // rfind from position 0 finds the text only at the very start, so the name and place
            // must lead the message; what follows them is left open.
            EXPECT_EQ(std::string(error.what()).rfind(testCase.message, 0), 0u) << error.what();
        }
    }
}

// Answers are used in order and must fit the kind of dialog that opens: a file dialog's null does
// not cancel dialog 900, it is refused.
TEST_F(ModalDialogTest, AnAnswerForAnotherDialogIsRefused) {
    script = std::make_unique<simhost::ScriptAnswers>(
        nlohmann::json::parse(R"({"answers": [{"fileDialog": null}]})"), "answers.json");
    Host().Dialogs().SetAnswerer(script.get());
    EXPECT_EQ(DGModalDialog(&module, 900, &module, Callback, reinterpret_cast<DGUserData>(&record)), 0);
    EXPECT_EQ(Host().Dialogs().FirstRefusal(),
              "answers.json: /answers/0: dialog 900 (\"Test\") is shown, the answer is for a file dialog");
}

} // namespace
