/*
 * Exercises PreferenceStore on real files: values that last, writes that fail part way, damaged
 * files, links, modes, and several stores sharing one path. The fixture opens stores on its
 * current path, with one shared fault injector and one shared list of warnings. A test typically
 * changes a store in memory, writes it through Persist, Write or DeleteKey, and opens a fresh
 * store to see what reached the disk. Tests that change the path or arm a fault do so before the
 * step they mean to affect.
 */
#include <atomic>
#include <barrier>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DeepJson.h"
#include "FaultInjector.h"
#include "PreferenceStore.h"
#include "TemporaryFiles.h"
#include "TemporaryFolder.h"

namespace {

using simhost::FaultInjector;
using simhost::PreferenceStore;
using testsupport::ReadText;
using testsupport::TemporaryFolder;
using testsupport::WriteText;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Each call builds a new store on whatever path the member file holds at that moment, so a
    // test may point file elsewhere first. Warnings from every store opened in a test collect in
    // the one list until the test clears it.
    PreferenceStore Open() {
        return PreferenceStore(file, faults, [this](const std::string& text) { warnings.push_back(text); });
    }
    static mode_t Mode(const std::filesystem::path& of) {
        struct stat status {};
        EXPECT_EQ(::stat(of.c_str(), &status), 0) << of;
        // The mask drops the file type bits and keeps the set-id and sticky bits beside the
        // permissions, so that a leftover 04000 would show in a comparison.
        return status.st_mode & 07777;
    }

    TemporaryFolder folder;
    // Members are initialised in the order they are declared, so folder must stay above file,
    // whose initialiser asks it for its path.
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
    // The same key and name in domain 1 stay empty: the domain number is part of the address of a
    // value.
    EXPECT_FALSE(reopened.Read(1, "Kubro", "Export Unit"));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferenceStoreTest, AWriteStoppedBeforeTheNewFileIsSafeLeavesTheOldFile) {
    ASSERT_TRUE(Open().Write(0, "Kubro", "Export Unit", 3));
    const std::string before = ReadText(file);
    const struct {
        const char* fault;
        const char* reason;
    } cases[] = {
        {"preferences.sync", "Input/output error"},                   // not on the disk yet
        {"preferences.rename", "the host stopped before the rename"}, // as if it died there
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.fault);
        // The fault is armed before the write and stops it at the named step: at the sync, or at
        // the rename that would put the new file in place.
        faults.Fail(testCase.fault, KH_ERR_GENERAL);
        PreferenceStore store = Open();
        EXPECT_FALSE(store.Write(0, "Kubro", "Export Unit", 5));
        EXPECT_EQ(store.Failure(),
                  "the preference file " + file.string() + " cannot be written: " + testCase.reason);
        EXPECT_EQ(ReadText(file), before);
        // The store that failed gives 3 again and not the 5 it was asked to write, so its memory
        // agrees with the file.
        EXPECT_EQ(store.Read(0, "Kubro", "Export Unit"), nlohmann::json(3));
        faults.Clear();
        EXPECT_EQ(Open().Read(0, "Kubro", "Export Unit"), nlohmann::json(3));
    }
}

TEST_F(PreferenceStoreTest, TheTemporaryIsOneThatAFatalSignalRemoves) {
    ASSERT_TRUE(Open().Write(0, "Kubro", "Export Unit", 3));
    const std::string before = ReadText(file);
    std::vector<std::string> during;
    // The callback runs inside Write, once the temporary exists and before it is renamed. It lists
    // the folder first and then removes the temporary, since the other order would leave nothing
    // to see.
    faults.Run("preferences.rename", [&] {
        during = testsupport::NamesIn(folder.Path());
        simhost::RemoveRememberedTemporaries(); // what the handlers of the fatal signals do
    });
    PreferenceStore store = Open();
    EXPECT_FALSE(store.Write(0, "Kubro", "Export Unit", 5));
    // The three names are the temporary, the preference file and its lock. The check by position
    // counts on a sorted list, where the leading dot puts the temporary before the names that
    // start with p.
    ASSERT_EQ(during.size(), 3u);
    EXPECT_TRUE(during[0].starts_with(".preferences.json.") && during[0].ends_with(".tmp")) << during[0];
    EXPECT_EQ(testsupport::NamesIn(folder.Path()),
              (std::vector<std::string>{"preferences.json", "preferences.json.lock"}));
    EXPECT_EQ(ReadText(file), before);
}

TEST_F(PreferenceStoreTest, EveryNameThatTheFileSystemTakesIsWrittenAndReplaced) {
    std::string accented;
    for (int letter = 0; letter < 127; ++letter)
        accented += "\xc3\xa9"; // 254 bytes of two-byte characters
    // Common Linux file systems take names of up to 255 bytes. A name of 250 bytes plus ".lock"
    // just fits, while one of 255 would need 260, and a temporary adds still more. The accented
    // name makes a cut at an arbitrary byte likely to split a character.
    const std::string names[] = {"p",
                                 std::string(200, 'p'),
                                 std::string(240, 'p'),
                                 std::string(245, 'p'),
                                 std::string(250, 'p'),
                                 std::string(255, 'p'),
                                 accented};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        // The folder is emptied for each name, so that the count of two below belongs to this name
        // alone.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        file = folder.Path() / name;
        // The first write creates the file and the second, by another store, replaces it; both
        // ways have to cope with the long name.
        ASSERT_TRUE(Open().Write(0, "Kubro", "Export Unit", 1)) << Open().Failure();
        PreferenceStore store = Open();
        ASSERT_TRUE(store.Write(0, "Kubro", "Export Unit", 2)) << store.Failure();
        EXPECT_EQ(Open().Read(0, "Kubro", "Export Unit"), nlohmann::json(2));
        EXPECT_EQ(testsupport::NamesIn(folder.Path()).size(), 2u); // the file and its lock, no temporary
    }
}

TEST_F(PreferenceStoreTest, ChangesWaitForPersistAndAreWrittenOnceWhenTheyChangedSomething) {
    PreferenceStore store = Open();
    // Set changes the store's memory: Read gives the value at once, while the file does not exist
    // until Persist.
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
    // With the rename set to fail, a true result shows that Persist did not try to replace the
    // file.
    EXPECT_TRUE(store.Persist());
}

TEST_F(PreferenceStoreTest, AFailedPersistGivesItsReasonAndGoesBackToTheFile) {
    // Nobody can create files directly in /proc, not even root, so the write fails whatever user
    // runs the test.
    file = "/proc/kubro-preferences.json";
    PreferenceStore store = Open();
    store.Set(0, "Kubro", "Export Unit", 1);
    EXPECT_FALSE(store.Persist());
    EXPECT_EQ(store.Failure(),
              "the preference file /proc/kubro-preferences.json cannot be written: its lock "
              "file /proc/kubro-preferences.json.lock cannot be taken: No such file or directory");
    // The value set before the failed Persist is gone again, because there is no file that holds
    // it.
    EXPECT_FALSE(store.Read(0, "Kubro", "Export Unit"));
}

TEST_F(PreferenceStoreTest, ADamagedPartIsReportedLeftOutAndKeptBesideTheFileBeforeTheFirstWrite) {
    const std::string deep = testsupport::DeeplyNestedArrays();
    // The pointer of the 65th level: three keys and 61 array positions.
    const std::string deepPointer = testsupport::PointerThroughFirstPositions("/domain 0/Kubro/Deep", 61);
    // The first text is 40 bytes long, so its error lies at byte 41, just past the end. In the
    // pointers, "Deep/1" already takes four steps, which leaves 60 positions to reach the same 64
    // steps as 3 + 61. JSON Pointer writes "/" as "~1" and "~" as "~0", so the key "De/ep~"
    // appears as "De~1ep~0".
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
        // One warning per file, even for the row where both "Deep" and "Other" are nested too
        // deeply.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("the preference file is damaged: " + file.string() + ": "),
                  std::string::npos)
            << warnings[0];
        EXPECT_NE(warnings[0].find(testCase.warning), std::string::npos) << warnings[0];
        EXPECT_EQ(store.Read(1, "Kubro", "Export Unit"),
                  testCase.restKept ? std::optional(nlohmann::json(4)) : std::nullopt);
        if (!testCase.leftOut.empty()) {
            // A value with one part nested too deeply is dropped as a whole: in [1, deep] the
            // valid 1 does not survive either.
            EXPECT_EQ(store.Read(0, "Kubro", "Deep"), std::nullopt);
            EXPECT_EQ(store.Read(0, "Kubro", testCase.leftOut), std::nullopt);
        }

        // Nothing written, nothing kept; the first write keeps the damaged bytes as they were.
        EXPECT_TRUE(store.Persist());
        // Opening a damaged file and persisting without a change leaves the disk alone; the copy
        // appears with the first real write.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
        ASSERT_TRUE(store.Write(0, "Kubro", "Export Unit", 2));
        EXPECT_EQ(ReadText(file.string() + ".damaged"), testCase.text);
        EXPECT_EQ(warnings.back(), "the damaged preference file " + file.string() + " is kept as " +
                                       file.string() + ".damaged");
        ASSERT_TRUE(store.Write(0, "Kubro", "Export Unit", 3));
        EXPECT_EQ(warnings.size(), 2u); // kept once
        const PreferenceStore reopened = Open();
        EXPECT_EQ(reopened.Read(0, "Kubro", "Export Unit"), nlohmann::json(3));
        // What was valid beside the damage must survive the rewrite, and what was left out must
        // not come back.
        EXPECT_EQ(reopened.Read(1, "Kubro", "Export Unit"), store.Read(1, "Kubro", "Export Unit"));
        if (!testCase.leftOut.empty()) {
            EXPECT_EQ(reopened.Read(0, "Kubro", testCase.leftOut), std::nullopt);
        }
        // Opening the rewritten file added no warning, so the damage is no longer in it.
        EXPECT_EQ(warnings.size(), 2u);
    }
    // A second damaged file is kept under the next name.
    WriteText(file, "[]");
    ASSERT_TRUE(Open().Write(0, "Kubro", "Export Unit", 2));
    EXPECT_EQ(ReadText(file.string() + ".damaged-2"), "[]");
}

TEST_F(PreferenceStoreTest, WithEveryDamagedCopyTakenTheWriteFailsAndTheFileStays) {
    WriteText(file, "[1, 2");
    WriteText(file.string() + ".damaged", "old");
    // Copies 2 to 100 are 99 files, and the one without a number makes 100, the count that the
    // message gives.
    for (int copy = 2; copy <= 100; ++copy)
        WriteText(file.string() + ".damaged-" + std::to_string(copy), "old");
    PreferenceStore store = Open();
    EXPECT_FALSE(store.Write(0, "Kubro", "Export Unit", 2));
    EXPECT_EQ(store.Failure(), "the preference file " + file.string() +
                                   " cannot be written: the damaged file cannot be kept: 100 damaged "
                                   "copies are there already");
    EXPECT_EQ(ReadText(file), "[1, 2");
    EXPECT_FALSE(store.Read(0, "Kubro", "Export Unit"));
}

TEST_F(PreferenceStoreTest, ALinkIsWrittenThroughAndStays) {
    const std::filesystem::path elsewhere = folder.Path() / "kept" / "settings.json";
    std::filesystem::create_directories(elsewhere.parent_path());
    // The second row needs two steps to reach the target, and its relative names count from the
    // folder of the link. In the last row the target is missing though its folder exists, so the
    // write has to create the file there.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // each link and what it names
        bool targetThere;
    } cases[] = {
        {"absolute", {{"preferences.json", elsewhere.string()}}, true},
        {"relative, two levels", {{"preferences.json", "middle"}, {"middle", "kept/settings.json"}}, true},
        {"dangling", {{"preferences.json", "kept/settings.json"}}, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Removing a symbolic link takes away the link and not its target, so the target is
        // removed separately. Names that are not there are passed over without an error.
        std::filesystem::remove(file);
        std::filesystem::remove(folder.Path() / "middle");
        std::filesystem::remove(elsewhere);
        if (testCase.targetThere)
            WriteText(elsewhere, R"({"domain 0": {"Kubro": {"Export Lights": true}}})");
        for (const auto& [link, named] : testCase.links)
            std::filesystem::create_symlink(named, folder.Path() / link);

        PreferenceStore store = Open();
        ASSERT_TRUE(store.Write(0, "Kubro", "Export Unit", 4)) << store.Failure();
        // A rename onto the link's own path would have replaced the link with a regular file, and
        // read_symlink would then throw.
        for (const auto& [link, named] : testCase.links)
            EXPECT_EQ(std::filesystem::read_symlink(folder.Path() / link), named);
        // The target is opened by its own path to show that the value is there and not just
        // visible through the link. The path is set back at the end of the round, since the next
        // one removes and writes through the link.
        file = elsewhere;
        const PreferenceStore target = Open();
        EXPECT_EQ(target.Read(0, "Kubro", "Export Unit"), nlohmann::json(4));
        EXPECT_EQ(target.Read(0, "Kubro", "Export Lights"),
                  testCase.targetThere ? std::optional(nlohmann::json(true)) : std::nullopt);
        // The lock sits beside the target and not beside the link, so stores that come by either
        // path use the same lock file.
        EXPECT_EQ(testsupport::NamesIn(elsewhere.parent_path()),
                  (std::vector<std::string>{"settings.json", "settings.json.lock"}));
        file = folder.Path() / "preferences.json";
    }
}

TEST_F(PreferenceStoreTest, AnExistingFilesModeIsKeptWithoutSetIdAndStickyBits) {
    // The mode after the write is the old one masked with 0777: 04755 becomes 0755 and 03770
    // becomes 0770. The 0666 row would come out as 0644 if the usual umask of 022 were applied to
    // the new file.
    const struct {
        mode_t before; // 0: no file yet
        mode_t after;
    } cases[] = {{0, 0600}, {0640, 0640}, {0666, 0666}, {04755, 0755}, {03770, 0770}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.before);
        std::filesystem::remove(file);
        if (testCase.before != 0) {
            WriteText(file, "{}");
            // The mode is set with chmod because the umask limits the mode a file gets when it is
            // created.
            ASSERT_EQ(::chmod(file.c_str(), testCase.before), 0);
        }
        ASSERT_TRUE(Open().Write(0, "Kubro", "Export Unit", 4));
        EXPECT_EQ(Mode(file), testCase.after);
    }
}

TEST_F(PreferenceStoreTest, OnlyTheChangesOfThisStoreGoOverWhatTheFileHoldsNow) {
    WriteText(file,
              R"({"domain 0": {"Kubro": {"Export Unit": 2, "Export Lights": true}, "Other": {"x": 1}}})");
    // All three stores read the same starting file, so each later write comes from a store whose
    // memory is out of date.
    PreferenceStore first = Open();
    PreferenceStore second = Open();
    PreferenceStore third = Open();
    first.Set(0, "Kubro", "Export Unit", 5);
    first.Remove(0, "Other");
    ASSERT_TRUE(first.Persist());
    // This store still remembers "Export Unit" as 2 and has "Other"; writing its whole memory
    // would undo the changes of the first store.
    second.Set(0, "Kubro", "C4D Path", "/opt/c4d");
    ASSERT_TRUE(second.Persist());
    EXPECT_EQ(second.Read(0, "Kubro", "Export Unit"), nlohmann::json(5)); // it holds what the file holds
    EXPECT_FALSE(second.Read(0, "Other", "x"));
    PreferenceStore reopened = Open();
    EXPECT_EQ(reopened.Read(0, "Kubro", "Export Unit"), nlohmann::json(5));
    EXPECT_EQ(reopened.Read(0, "Kubro", "Export Lights"), nlohmann::json(true));
    EXPECT_EQ(reopened.Read(0, "Kubro", "C4D Path"), nlohmann::json("/opt/c4d"));
    EXPECT_FALSE(reopened.Read(0, "Other", "x"));

    // A removed key goes with what others stored under it since.
    ASSERT_TRUE(third.DeleteKey(0, "Kubro"));
    EXPECT_FALSE(Open().Read(0, "Kubro", "C4D Path"));
}

TEST_F(PreferenceStoreTest, ADamagedFileFoundAtTheWriteIsKeptBesideAndItsValidRestStays) {
    PreferenceStore store = Open();
    const std::string damaged = R"({"domain 0": {"Kubro": {"Export Lights": true}, "Broken": 7}})";
    WriteText(file, damaged); // by a hand or a host since the store read the file
    // The fault hits the first write and lets the second pass without a Clear. The first attempt
    // has already kept the damaged bytes, so the retry must not make another copy.
    faults.Fail("preferences.rename", KH_ERR_GENERAL, "", 0, 1);
    EXPECT_FALSE(store.Write(0, "Kubro", "Export Unit", 4));
    ASSERT_TRUE(store.Write(0, "Kubro", "Export Unit", 4));
    EXPECT_EQ(ReadText(file.string() + ".damaged"), damaged);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-2")); // kept once
    // The two warnings are the report of the damage and the notice of the kept copy; the retry
    // repeats neither.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("/domain 0/Broken: not an object of values"), std::string::npos)
        << warnings[0];
    const PreferenceStore reopened = Open();
    EXPECT_EQ(reopened.Read(0, "Kubro", "Export Lights"), nlohmann::json(true));
    EXPECT_EQ(reopened.Read(0, "Kubro", "Export Unit"), nlohmann::json(4));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PreferenceStoreTest, TwoWritersAtOnceKeepBothValues) {
    for (int pair = 0; pair < 10; ++pair) {
        SCOPED_TRACE(pair);
        std::filesystem::remove(file);
        // Both read the file before either writes, as two hosts that start together.
        PreferenceStore path = Open();
        PreferenceStore unit = Open();
        // The barrier lets both threads go on only when both have arrived, so that thread start-up
        // does not put the writes one after the other.
        std::barrier together(2);
        bool pathKept = false;
        bool unitKept = false;
        std::thread pathWriter([&] {
            together.arrive_and_wait();
            pathKept = path.Write(0, "Kubro", "C4D Path", "/opt/c4d");
        });
        std::thread unitWriter([&] {
            together.arrive_and_wait();
            unitKept = unit.Write(0, "Kubro", "Export Unit", 4);
        });
        pathWriter.join();
        unitWriter.join();
        // Each flag is set by one thread and read after both joins, so the plain bools need no
        // lock.
        EXPECT_TRUE(pathKept && unitKept);
        const PreferenceStore reopened = Open();
        EXPECT_EQ(reopened.Read(0, "Kubro", "C4D Path"), nlohmann::json("/opt/c4d"));
        EXPECT_EQ(reopened.Read(0, "Kubro", "Export Unit"), nlohmann::json(4));
    }
}

// Whether someone waits for the flock on the file of this inode, as the system's lock list shows.
bool SomeoneWaitsForTheLock(ino_t inode) {
    std::ifstream locks("/proc/locks");
    // A line of /proc/locks gives the file as major:minor:inode followed by a space. The colon and
    // the space keep inode 12 from matching 112 or 123.
    const std::string node = ":" + std::to_string(inode) + " ";
    for (std::string line; std::getline(locks, line);)
        if (line.find("-> FLOCK") != std::string::npos && line.find(node) != std::string::npos)
            return true;
    return false;
}

TEST_F(PreferenceStoreTest, AWriterWaitsForTheLockAndThenReadsTheFileAgain) {
    ASSERT_TRUE(Open().Write(0, "Kubro", "Export Unit", 2));
    const std::filesystem::path lockFile = file.string() + ".lock";
    // The lock file is opened without O_CREAT, so the write above must have made it. A flock
    // belongs to the open file description, so this one also holds off a writer in the same
    // process that opens the file itself.
    const int lock = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    struct stat status {};
    ASSERT_EQ(::fstat(lock, &status), 0);

    // Opened before the file is changed below, so this store remembers 2 for "Export Unit".
    PreferenceStore writer = Open();
    std::atomic<bool> done = false;
    std::thread writing([&] {
        EXPECT_TRUE(writer.Write(0, "Kubro", "C4D Path", "/opt/c4d"));
        done = true;
    });
    // Checking done as well ends the loop for a writer that does not wait; the test then fails at
    // the next check instead of spinning for ever.
    while (!done && !SomeoneWaitsForTheLock(status.st_ino))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(done) << "written while another writer held the lock";
    // The file must change before the descriptor is closed, since closing it releases the lock and
    // lets the writer go on.
    WriteText(file, R"({"domain 0": {"Kubro": {"Export Unit": 6}}})"); // that other writer's file
    ::close(lock);
    writing.join();
    const PreferenceStore reopened = Open();
    // The 6 shows that the writer read the file again under the lock; its own memory would have
    // put back 2.
    EXPECT_EQ(reopened.Read(0, "Kubro", "Export Unit"), nlohmann::json(6));
    EXPECT_EQ(reopened.Read(0, "Kubro", "C4D Path"), nlohmann::json("/opt/c4d"));
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsRefusedWithoutBlocking) {
    const std::filesystem::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
    // here. /proc/self/mem counts as a regular file, but a read at offset 0 fails because that
    // address is not mapped.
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
        // The refusal comes as an exception while the store is being opened, so there is no store
        // to ask for its Failure.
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
    // A missing folder reads as an empty store without a warning; both missing levels are made by
    // the write that follows.
    EXPECT_FALSE(store.Read(0, "Kubro", "Export Unit"));
    ASSERT_TRUE(store.Write(0, "Kubro", "Export Unit", 1));
    EXPECT_EQ(Open().Read(0, "Kubro", "Export Unit"), nlohmann::json(1));
    EXPECT_TRUE(warnings.empty());
}

} // namespace
