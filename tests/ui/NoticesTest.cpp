// The notices after a send and the two preferences that switch them off.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "ScriptAnswers.h"
#include "ui/Notices.h"

namespace {

// Answers the notices from a JSON script and looks at the preferences they leave behind.
class NoticesTest : public testsupport::HostFixture {
protected:
    // Wraps the list of answers into the object that ScriptAnswers expects. The host gets a plain
    // pointer, so the script is kept in a member for as long as dialogs may be shown.
    void Answer(const std::string& answers) {
        script = std::make_unique<simhost::ScriptAnswers>(
            nlohmann::json::parse(R"({"answers": )" + answers + "}"), "test");
        Host().Dialogs().SetAnswerer(script.get());
    }
    // Empty when nothing is stored under the name, which the tests keep apart from a stored false.
    std::optional<nlohmann::json> Stored(const char* name) {
        return Host().Preferences().Read(0, "Kubro", name);
    }

    std::unique_ptr<simhost::ScriptAnswers> script;
};

TEST_F(NoticesTest, OnlyAnOkStoresTheCheckBoxAndATrueValueSilencesTheNotice) {
    struct Case {
        std::optional<bool> stored;
        const char* actions; // null: the notice must not be shown
        std::optional<bool> storedAfter;
    };
    // Item 4 is the check box and a click on 1 is OK. Closing with 2 or 3 discards a ticked box: a
    // stored false stays false, and a missing value stays missing.
    const Case cases[] = {
        {std::nullopt, R"([{"set": 4, "value": 1}, {"click": 1}])", true},
        {std::nullopt, R"([{"click": 1}])", false},
        {true, nullptr, true},
        {false, R"([{"set": 4, "value": 1}, {"close": 2}])", false},
        {std::nullopt, R"([{"set": 4, "value": 1}, {"close": 3}])", std::nullopt},
        {false, R"([{"set": 4, "value": 1}, {"set": 4, "value": 0}, {"click": 1}])", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.actions != nullptr ? test.actions : "(not shown)");
        // Starts each case without the preference that the case before may have stored.
        StartHost({});
        if (test.stored) {
            ASSERT_TRUE(Host().Preferences().Write(0, "Kubro", "Not Show Finish dialog", *test.stored));
        }
        // With the empty list there is no answer for a dialog, so a notice that should have stayed
        // silent also shows up as a refusal.
        Answer(test.actions != nullptr
                   ? std::string(R"([{"dialog": 32560, "actions": )") + test.actions + "}]"
                   : "[]");
        ShowFinishDialog();
        EXPECT_EQ(Host().Dialogs().Shown().size(), test.actions != nullptr ? 1u : 0u);
        EXPECT_TRUE(Host().Dialogs().FirstRefusal().empty()) << Host().Dialogs().FirstRefusal();
        EXPECT_EQ(Stored("Not Show Finish dialog"),
                  test.storedAfter ? std::optional<nlohmann::json>(*test.storedAfter) : std::nullopt);
    }
}

TEST_F(NoticesTest, EachNoticeHasItsOwnValueAndAFailedReadShowsNothing) {
    ASSERT_TRUE(Host().Preferences().Write(0, "Kubro", "Not Show Finish dialog", true));
    Answer(R"([{"dialog": 32570, "actions": [{"set": 4, "value": 1}, {"click": 1}]}])");
    ShowFinishDialog();
    // Only this call shows a dialog: the finish notice is silenced by its own value, which must
    // not silence the direct one.
    ShowDirectDialog();
    ASSERT_EQ(Host().Dialogs().Shown().size(), 1u);
    EXPECT_EQ(Host().Dialogs().Shown()[0].number, 32570);
    EXPECT_EQ(Stored("Not Show Direct dialog"), nlohmann::json(true));
    ShowDirectDialog();
    EXPECT_EQ(Host().Dialogs().Shown().size(), 1u);

    // Removes the stored true; otherwise it, and not the failing read, could explain why no notice
    // appears.
    ASSERT_TRUE(Host().Preferences().DeleteKey(0, "Kubro"));
    Host().Faults().Fail("preferences.readBool", KH_ERR_GENERAL, "Not Show Finish dialog");
    ShowFinishDialog();
    EXPECT_EQ(Host().Dialogs().Shown().size(), 1u);
    EXPECT_FALSE(Stored("Not Show Finish dialog"));
}

} // namespace
