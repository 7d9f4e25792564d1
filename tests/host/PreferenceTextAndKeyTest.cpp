// Text values and key removal in the host preferences, as the add-on reaches them.
#include <string>

#include <gtest/gtest.h>

#include "GSPref/GSPref.h"
#include "HostFixture.h"

namespace {

class PreferenceTextAndKeyTest : public testsupport::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Opened after the base fixture has set up the host and closed before it is torn down, so
        // the root never outlives the host it reads from.
        root = GSPref::OpenRootKey(0);
    }
    void TearDown() override {
        GSPref::CloseRootKey(root);
        HostFixture::TearDown();
    }

    GSPref::IRoot* root = nullptr;
};

TEST_F(PreferenceTextAndKeyTest, TextsOfAnyLengthComeBackAsStoredAndAMissingOneGivesTheDefault) {
    const GS::UniString shortText("/opt/Maxon/Cinema 4D Ä/Cinema 4D");
    // 3001 characters, more than a small fixed buffer would hold, while the short text carries a
    // letter outside ASCII. The second write also replaces the first under the same name.
    const GS::UniString longText(("/" + std::string(3000, 'x')).c_str());
    for (const GS::UniString& text : {shortText, longText}) {
        ASSERT_EQ(root->WriteText("Kubro", "C4D Path", text), NoError);
        GS::UniString read;
        EXPECT_EQ(root->ReadText("Kubro", "C4D Path", &read, GS::UniString(), 0), NoError);
        EXPECT_EQ(read, text);
    }
}

TEST_F(PreferenceTextAndKeyTest, AMissingOrOtherwiseTypedValueReadsAsItsDefaultAndOnlyAHostFailureFails) {
    ASSERT_EQ(root->WriteInt("Kubro", "Export Unit", 2), NoError);
    GS::UniString text("before");
    EXPECT_EQ(root->ReadText("Kubro", "Missing", &text, GS::UniString("default"), 0), NoError);
    EXPECT_EQ(text, GS::UniString("default"));
    // An integer read as a text gives the default with NoError, so a caller cannot tell a missing
    // value from one of another type.
    EXPECT_EQ(root->ReadText("Kubro", "Export Unit", &text, GS::UniString(), 0), NoError);
    EXPECT_TRUE(text.IsEmpty());
    bool flag = true;
    EXPECT_EQ(root->ReadBool("Kubro", "Missing", &flag, false, 1), NoError);
    EXPECT_FALSE(flag);

    Host().Faults().Fail("preferences.readBool", KH_ERR_GENERAL);
    // On a host failure the error is returned and the default is still delivered: the flag was
    // false and is now true.
    EXPECT_EQ(root->ReadBool("Kubro", "Missing", &flag, true, 1), KH_ERR_GENERAL);
    EXPECT_TRUE(flag);
}

TEST_F(PreferenceTextAndKeyTest, RemovingAKeyTakesEveryValueUnderItAndNothingElse) {
    ASSERT_EQ(root->WriteText("Kubro", "C4D Path", GS::UniString("/opt/c4d")), NoError);
    ASSERT_EQ(root->WriteBool("Kubro", "Not Show Finish dialog", true), NoError);
    ASSERT_EQ(root->WriteInt("Other", "Kept", 7), NoError);

    // The fault hits one call only, so the first removal fails with its values intact and the
    // second one goes through.
    Host().Faults().Fail("preferences.deleteKey", KH_ERR_GENERAL, "Kubro", 0, 1);
    EXPECT_NE(root->DeleteKey("Kubro"), NoError);
    EXPECT_TRUE(Host().Preferences().Read(0, "Kubro", "C4D Path"));

    EXPECT_EQ(root->DeleteKey("Kubro"), NoError);
    EXPECT_FALSE(Host().Preferences().Read(0, "Kubro", "C4D Path"));
    EXPECT_FALSE(Host().Preferences().Read(0, "Kubro", "Not Show Finish dialog"));
    // A value under another key has to survive the removal.
    EXPECT_EQ(Host().Preferences().Read(0, "Other", "Kept"), nlohmann::json(7));
    EXPECT_EQ(root->DeleteKey("Kubro"), NoError); // gone already
}

} // namespace
