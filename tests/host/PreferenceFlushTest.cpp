// The host keeps preference writes in memory until the add-on releases its root: a Save of the
// settings is one write of the file, and a store that fails there makes the Save fail.
#include <cstdint>

#include <gtest/gtest.h>

#include "GSPref/GSPref.h"
#include "HostFixture.h"
#include "host/ExportSettings.h"

namespace {

class PreferenceFlushTest : public testsupport::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        simhost::HostOptions options;
        options.preferenceFile = File();
        StartHost(std::move(options));
    }
    std::filesystem::path File() const { return Folder() / "preferences.json"; }
    // What a fresh host reads from the file.
    std::optional<nlohmann::json> Stored(const char* name) {
        simhost::FaultInjector faults;
        return simhost::PreferenceStore(File(), faults, nullptr).Read(0, "Kubro", name);
    }
};

TEST_F(PreferenceFlushTest, ASaveIsOneWriteOfTheFile) {
    // Every write of the file after the first fails: the Save must not need a second.
    Host().Faults().Fail("preferences.rename", KH_ERR_GENERAL, "", 1);
    ExportSettings settings(0, IO::Name());
    settings.exportUnit = 5;
    settings.exportLights = true;
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Stored("Export Unit"), nlohmann::json(5));
    EXPECT_EQ(Stored("Export Lights"), nlohmann::json(true));
    EXPECT_EQ(Stored("Use AC offset coords"), nlohmann::json(false));
}

TEST_F(PreferenceFlushTest, AStoreThatFailsAtTheReleaseFailsTheSaveWithItsReason) {
    ExportSettings settings(0, IO::Name());
    ASSERT_TRUE(settings.Save());
    Host().Faults().Fail("preferences.rename", KH_ERR_GENERAL);
    settings.exportUnit = 4;
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(Stored("Export Unit"), nlohmann::json(2));
    EXPECT_EQ(Host().Preferences().Read(0, "Kubro", "Export Unit"), nlohmann::json(2)); // as the file holds
    EXPECT_NE(Host().Environment().debugOutput.find("the preference file " + File().string() +
                                                    " cannot be written"),
              std::string::npos)
        << Host().Environment().debugOutput;
}

TEST_F(PreferenceFlushTest, ARefusedWriteStillKeepsTheValuesBeforeIt) {
    Host().Faults().Fail("preferences.writeInt", KH_ERR_GENERAL, "Texture Quality");
    ExportSettings settings(0, IO::Name());
    settings.materialsType = 3;
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(Stored("Export Materials Type"), nlohmann::json(3));
    EXPECT_EQ(Stored("Export Original Textures"), nlohmann::json(true));
    EXPECT_FALSE(Stored("Texture Quality"));
}

TEST_F(PreferenceFlushTest, ATextAndAKeyRemovalAreKeptAtOnce) {
    GSPref::IRoot* root = GSPref::OpenRootKey(0);
    ASSERT_EQ(root->WriteText("Kubro", "C4D Path", GS::UniString("/opt/Cinema 4D")), NoError);
    EXPECT_EQ(Stored("C4D Path"), nlohmann::json("/opt/Cinema 4D"));
    Host().Faults().Fail("preferences.rename", KH_ERR_GENERAL);
    EXPECT_NE(root->DeleteKey("Kubro"), NoError); // the caller sees that the key is still stored
    EXPECT_EQ(GSPref::CloseRootKey(root), NoError);
    EXPECT_EQ(Stored("C4D Path"), nlohmann::json("/opt/Cinema 4D"));
}

TEST_F(PreferenceFlushTest, AnIntegerThatNo32BitWriteStoredReadsAsItsDefault) {
    const struct {
        nlohmann::json stored;
        Int32 read;
    } cases[] = {
        {nlohmann::json(UINT64_MAX), 7},        {nlohmann::json(-(int64_t{1} << 40)), 7},
        {nlohmann::json(uint64_t{1} << 31), 7}, {nlohmann::json(INT32_MAX), INT32_MAX},
        {nlohmann::json(INT32_MIN), INT32_MIN},
    };
    for (const auto& testCase : cases) {
        ASSERT_TRUE(Host().Preferences().Write(0, "Kubro", "Export Unit", testCase.stored));
        GSPref::IRoot* root = GSPref::OpenRootKey(0);
        Int32 value = 0;
        EXPECT_EQ(root->ReadInt("Kubro", "Export Unit", &value, 7, 1), NoError);
        EXPECT_EQ(value, testCase.read) << testCase.stored;
        GSPref::CloseRootKey(root);
    }
}

} // namespace
