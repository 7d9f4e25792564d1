/*
 * Checks that a preference store keeps its values on disk, that a refused write changes nothing,
 * and that a damaged file reads as empty. Stores are opened on the fixture's one path, so opening
 * again within a test plays a restart of the program and shows what reached the file. The fault
 * injector and the list of warnings are shared by the stores of one test.
 */
#include <gtest/gtest.h>

#include "FaultInjector.h"
#include "PreferenceStore.h"
#include "TemporaryFolder.h"

namespace {

using simhost::FaultInjector;
using simhost::PreferenceStore;
using testsupport::ReadText;
using testsupport::TemporaryFolder;
using testsupport::WriteText;

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStore Open() {
        // The path is taken when this is called, so a test may change file first. The callback
        // holds this, so a store must not outlive its fixture.
        return PreferenceStore(file, faults, [this](const std::string& text) { warnings.push_back(text); });
    }

    TemporaryFolder folder;
    // Stays below folder: members are initialised in the order of their declaration.
    std::filesystem::path file = folder.Path() / "preferences.json";
    FaultInjector faults;
    std::vector<std::string> warnings;
};

TEST_F(PreferenceStoreTest, ValuesLastAcrossRestarts) {
    ASSERT_TRUE(Open().Write(0, "Kubro", "Export Unit", 3));
    ASSERT_TRUE(Open().Write(0, "Kubro", "Export Lights", true));
    const PreferenceStore reopened = Open();
    EXPECT_EQ(reopened.Read(0, "Kubro", "Export Unit"), nlohmann::json(3));
    EXPECT_EQ(reopened.Read(0, "Kubro", "Export Lights"), nlohmann::json(true));
    EXPECT_FALSE(reopened.Read(1, "Kubro", "Export Unit"));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferenceStoreTest, CrashBeforeTheRenameLeavesTheOldFile) {
    ASSERT_TRUE(Open().Write(0, "Kubro", "Export Unit", 3));
    const std::string before = ReadText(file);
    // Set only after the first write, which has to succeed to leave an old file.
    faults.Fail("preferences.rename", KH_ERR_GENERAL);
    PreferenceStore store = Open();
    EXPECT_FALSE(store.Write(0, "Kubro", "Export Unit", 5));
    EXPECT_EQ(ReadText(file), before);
    // The refused 5 must not stay in memory either.
    EXPECT_EQ(store.Read(0, "Kubro", "Export Unit"), nlohmann::json(3));
    faults.Clear();
    EXPECT_EQ(Open().Read(0, "Kubro", "Export Unit"), nlohmann::json(3));
}

TEST_F(PreferenceStoreTest, DamagedFileIsAnEmptyStoreWithOneWarning) {
    for (const char* damaged : {"{\"domain 0\": {\"Kubro\": {\"Export Unit\": 3", "[1, 2]",
                                "{\"domain 0\": 7}", "{\"domain 0\": {\"Kubro\": []}}", "\x01\x02garbage"}) {
        WriteText(file, damaged);
        // The list outlives one pass, so without this the second case would count two warnings.
        warnings.clear();
        const PreferenceStore store = Open();
        EXPECT_FALSE(store.Read(0, "Kubro", "Export Unit")) << damaged;
        ASSERT_EQ(warnings.size(), 1u) << damaged;
        EXPECT_NE(warnings[0].find("damaged"), std::string::npos);
    }
}

TEST_F(PreferenceStoreTest, MissingFolderIsMadeOnTheFirstWrite) {
    file = folder.Path() / "new" / "deeper" / "preferences.json";
    PreferenceStore store = Open();
    EXPECT_FALSE(store.Read(0, "Kubro", "Export Unit"));
    ASSERT_TRUE(store.Write(0, "Kubro", "Export Unit", 1));
    EXPECT_EQ(Open().Read(0, "Kubro", "Export Unit"), nlohmann::json(1));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferenceStoreTest, UnwritableFolderRefusesTheWriteAndKeepsTheStore) {
    // /proc takes no new folders, not even from root, so the write fails whatever rights the test
    // runs with.
    file = "/proc/kubro/preferences.json";
    PreferenceStore store = Open();
    EXPECT_FALSE(store.Write(0, "Kubro", "Export Unit", 1));
    EXPECT_FALSE(store.Read(0, "Kubro", "Export Unit"));
}

} // namespace
