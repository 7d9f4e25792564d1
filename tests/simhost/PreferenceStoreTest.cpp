#include <sys/stat.h>

#include <gtest/gtest.h>

#include "DeepJson.h"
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
        return PreferenceStore(file, faults, [this](const std::string& text) { warnings.push_back(text); });
    }

    TemporaryFolder folder;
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
    faults.Fail("preferences.rename", KH_ERR_GENERAL);
    PreferenceStore store = Open();
    EXPECT_FALSE(store.Write(0, "Kubro", "Export Unit", 5));
    EXPECT_EQ(ReadText(file), before);
    EXPECT_EQ(store.Read(0, "Kubro", "Export Unit"), nlohmann::json(3));
    faults.Clear();
    EXPECT_EQ(Open().Read(0, "Kubro", "Export Unit"), nlohmann::json(3));
}

TEST_F(PreferenceStoreTest, ChangesWaitForPersistAndAreWrittenOnceWhenTheyChangedSomething) {
    PreferenceStore store = Open();
    store.Set(0, "Kubro", "Export Unit", 3);
    store.Set(0, "Kubro", "Export Lights", true);
    store.Remove(0, "Other");
    EXPECT_EQ(store.Read(0, "Kubro", "Export Unit"), nlohmann::json(3));
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_TRUE(store.Persist());
    EXPECT_EQ(Open().Read(0, "Kubro", "Export Lights"), nlohmann::json(true));

    // The same values again, and a key that is not there removed: nothing to write.
    faults.Fail("preferences.rename", KH_ERR_GENERAL);
    store.Set(0, "Kubro", "Export Unit", 3);
    store.Remove(0, "Other");
    EXPECT_TRUE(store.Persist());
}

TEST_F(PreferenceStoreTest, AFailedPersistGivesItsReasonAndGoesBackToTheFile) {
    file = "/proc/kubro-preferences.json";
    PreferenceStore store = Open();
    store.Set(0, "Kubro", "Export Unit", 1);
    EXPECT_FALSE(store.Persist());
    EXPECT_EQ(
        store.Failure(),
        "the preference file /proc/kubro-preferences.json cannot be written: No such file or directory");
    EXPECT_FALSE(store.Read(0, "Kubro", "Export Unit"));
}

TEST_F(PreferenceStoreTest, ADamagedPartIsReportedLeftOutAndKeptBesideTheFileBeforeTheFirstWrite) {
    const std::string deep = testsupport::DeeplyNestedArrays();
    // The pointer of the 65th level: three keys and 61 array positions.
    const std::string deepPointer = testsupport::PointerThroughFirstPositions("/domain 0/Kubro/Deep", 61);
    const struct {
        std::string text;
        std::string warning;
        bool restKept;       // "domain 1" holds a valid value beside the damage
        std::string leftOut; // a name under "domain 0"/"Kubro" that is left out whole
    } cases[] = {
        {"{\"domain 0\": {\"Kubro\": {\"Export Unit\": 3",
         "not JSON at byte 41: syntax error while parsing object", false, ""},
        {"\x01\x02garbage", "not JSON at byte 1", false, ""},
        {"[1, 2]", "not an object of domains", false, ""},
        {R"({"domain 0": 7, "domain 1": {"Kubro": {"Export Unit": 4}}})", "/domain 0: not an object of keys",
         true, ""},
        {R"({"domain 0": {"Kubro": []}, "domain 1": {"Kubro": {"Export Unit": 4}}})",
         "/domain 0/Kubro: not an object of values", true, ""},
        {R"({"domain 0": {"Kubro": {"Deep": )" + deep + R"(}}, "domain 1": {"Kubro": {"Export Unit": 4}}})",
         deepPointer + ": nested deeper than 64 levels", true, "Deep"},
        {R"({"domain 0": {"Kubro": {"Deep": [1, )" + deep + R"(], "Other": )" + deep +
             R"(}}, "domain 1": {"Kubro": {"Export Unit": 4}}})",
         "/domain 0/Kubro/Deep/1/0", true, "Other"},
        {R"({"domain 0": {"Kubro": {"Deep": [[1], )" + deep +
             R"(]}}, "domain 1": {"Kubro": {"Export Unit": 4}}})",
         testsupport::PointerThroughFirstPositions("/domain 0/Kubro/Deep/1", 60) +
             ": nested deeper than 64 levels",
         true, "Deep"},
        {R"({"domain 0": {"Kubro": {"De/ep~": )" + deep + R"(}}, "domain 1": {"Kubro": {"Export Unit": 4}}})",
         testsupport::PointerThroughFirstPositions("/domain 0/Kubro/De~1ep~0", 61) +
             ": nested deeper than 64 levels",
         true, "De/ep~"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.warning);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        WriteText(file, testCase.text);
        warnings.clear();
        PreferenceStore store = Open();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("the preference file is damaged: " + file.string() + ": "),
                  std::string::npos)
            << warnings[0];
        EXPECT_NE(warnings[0].find(testCase.warning), std::string::npos) << warnings[0];
        EXPECT_EQ(store.Read(1, "Kubro", "Export Unit"),
                  testCase.restKept ? std::optional(nlohmann::json(4)) : std::nullopt);
        if (!testCase.leftOut.empty()) {
            EXPECT_EQ(store.Read(0, "Kubro", "Deep"), std::nullopt);
            EXPECT_EQ(store.Read(0, "Kubro", testCase.leftOut), std::nullopt);
        }

        // Nothing written, nothing kept; the first write keeps the damaged bytes as they were.
        EXPECT_TRUE(store.Persist());
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
        ASSERT_TRUE(store.Write(0, "Kubro", "Export Unit", 2));
        EXPECT_EQ(ReadText(file.string() + ".damaged"), testCase.text);
        EXPECT_EQ(warnings.back(), "the damaged preference file " + file.string() + " is kept as " +
                                       file.string() + ".damaged");
        ASSERT_TRUE(store.Write(0, "Kubro", "Export Unit", 3));
        EXPECT_EQ(warnings.size(), 2u); // kept once
        const PreferenceStore reopened = Open();
        EXPECT_EQ(reopened.Read(0, "Kubro", "Export Unit"), nlohmann::json(3));
        EXPECT_EQ(reopened.Read(1, "Kubro", "Export Unit"), store.Read(1, "Kubro", "Export Unit"));
        if (!testCase.leftOut.empty()) {
            EXPECT_EQ(reopened.Read(0, "Kubro", testCase.leftOut), std::nullopt);
        }
        EXPECT_EQ(warnings.size(), 2u);
    }
    // A second damaged file is kept under the next name.
    WriteText(file, "[]");
    ASSERT_TRUE(Open().Write(0, "Kubro", "Export Unit", 2));
    EXPECT_EQ(ReadText(file.string() + ".damaged-2"), "[]");
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsRefusedWithoutBlocking) {
    const std::filesystem::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::filesystem::path file;
        const char* message;
    } cases[] = {
        {folder.Path(), ": not a regular file"},
        {fifo, ": not a regular file"},
        {"/proc/self/mem", ": cannot be read: Input/output error"},
    };
    for (const auto& testCase : cases) {
        file = testCase.file;
        try {
            Open();
            ADD_FAILURE() << file;
        } catch (const simhost::PreferenceFileError& error) {
            EXPECT_EQ(std::string(error.what()), "the preference file " + file.string() + testCase.message);
        }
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

} // namespace
