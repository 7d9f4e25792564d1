// A written file replaces its location whole, on both of its roads: an unnamed temporary file
// (O_TMPFILE), and a named one beside the target where the file system has no unnamed files.
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "IO/File.h"
#include "IO/IOErrors.h"
#include "IoFaults.h"
#include "TemporaryFiles.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::IoFaults;
using testsupport::IoFaultSet;

class FileReplacementTest : public testsupport::HostFixture {
protected:
    static std::string Text(const std::filesystem::path& file) {
        const auto bytes = testsupport::ReadBytes(file);
        return {bytes.begin(), bytes.end()};
    }

    // Writes `text` into `target` through one file and commits it.
    static GSErrCode Write(const std::filesystem::path& target, const std::string& text,
                           std::string* failure = nullptr) {
        IO::File file(IO::Location(target), IO::File::Create);
        if (file.Open(IO::File::WriteEmptyMode) != NoError)
            return file.GetStatus();
        file.WriteBin(text.data(), static_cast<USize>(text.size()));
        const GSErrCode result = file.Commit();
        if (failure != nullptr)
            *failure = file.GetFailure();
        return result;
    }
};

const bool roads[] = {false, true}; // named: the file system refuses unnamed files

TEST_F(FileReplacementTest, EveryNameThatTheFileSystemTakesIsWrittenAndReplaced) {
    std::string umlauts; // 255 bytes, so that the temporary name's cut falls inside a character
    for (int i = 0; i < 127; ++i)
        umlauts += "\xC3\xBC";
    umlauts += "x";
    const std::string names[] = {"a",
                                 std::string(200, 'n') + ".kubro",
                                 std::string(227, 'n') + ".kubro",
                                 std::string(228, 'n') + ".kubro",
                                 std::string(240, 'n') + ".kubro",
                                 std::string(254, 'n'),
                                 std::string(255, 'n'),
                                 umlauts};
    for (const bool named : roads) {
        const std::filesystem::path folder = Folder() / (named ? "named" : "unnamed");
        std::filesystem::create_directory(folder);
        const IoFaults faults(folder, IoFaultSet().RefuseUnnamedFiles(named));
        for (const std::string& name : names) {
            SCOPED_TRACE(std::to_string(name.size()) + (named ? " named" : " unnamed"));
            for (const char* text : {"first", "second"}) {
                std::string failure;
                EXPECT_EQ(Write(folder / name, text, &failure), NoError) << failure;
                EXPECT_EQ(Text(folder / name), text);
                EXPECT_EQ(testsupport::NamesIn(folder), std::vector<std::string>{name});
            }
            std::filesystem::remove(folder / name);
        }
    }
}

// A stream is no program: the set-user-id, set-group-id and sticky bits of the file it replaces stay
// behind, the rest of its mode is kept.
TEST_F(FileReplacementTest, AReplacedFileKeepsItsModeWithoutSetIdAndStickyBits) {
    const struct {
        mode_t before;
        mode_t after;
    } cases[] = {{0640, 0640}, {04755, 0755}, {02750, 0750}, {01666, 0666}, {07777, 0777}};
    for (const bool named : roads) {
        const IoFaults faults(Folder(), IoFaultSet().RefuseUnnamedFiles(named));
        for (const auto& c : cases) {
            const std::filesystem::path target = Folder() / "out.kubro";
            testsupport::WriteText(target, "old");
            ASSERT_EQ(::chmod(target.c_str(), c.before), 0);
            ASSERT_EQ(Write(target, "new"), NoError);
            struct stat info {};
            ASSERT_EQ(::stat(target.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, c.after) << std::oct << c.before << (named ? " named" : "");
        }
    }
}

// Network and quota file systems report a failed write at the close: the file is then not put in
// place, the old one stays and no temporary file is left.
TEST_F(FileReplacementTest, AFailedCloseKeepsTheOldFileAndIsReported) {
    const std::filesystem::path target = Folder() / "out.kubro";
    for (const bool named : roads) {
        for (const int error : {EIO, ENOSPC, EDQUOT}) {
            SCOPED_TRACE(std::string(std::strerror(error)) + (named ? " named" : " unnamed"));
            testsupport::WriteText(target, "old");
            std::string failure;
            {
                const IoFaults faults(Folder(), IoFaultSet().RefuseUnnamedFiles(named).FailClose(error));
                EXPECT_EQ(Write(target, "new", &failure), IO::CloseFailed);
            }
            EXPECT_EQ(failure, target.string() + ": cannot be closed: " + std::strerror(error));
            EXPECT_EQ(Text(target), "old");
            EXPECT_EQ(testsupport::NamesIn(Folder()), std::vector<std::string>{"out.kubro"});
        }
    }
}

TEST_F(FileReplacementTest, ATemporaryFileThatCannotBeRemovedIsNamedInTheFailure) {
    const std::filesystem::path target = Folder() / "out.kubro";
    for (const bool named : roads) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        testsupport::WriteText(target, "old");
        std::string failure;
        {
            const IoFaults faults(Folder(),
                                  IoFaultSet().RefuseUnnamedFiles(named).FailClose(EIO).FailUnlink(EACCES));
            EXPECT_EQ(Write(target, "new", &failure), IO::CloseFailed);
        }
        EXPECT_EQ(Text(target), "old");
        const std::vector<std::string> names = testsupport::NamesIn(Folder());
        ASSERT_EQ(names.size(), 2u);
        const std::string left = (Folder() / names[0]).string(); // the temporary's name starts with a dot
        EXPECT_EQ(failure, target.string() + ": cannot be closed: Input/output error; the temporary file " +
                               left + " is left behind: Permission denied");
        std::filesystem::remove(left);
    }
}

// The host removes a named temporary file when a signal ends it: it holds each one from its making
// until it is put in place or removed.
TEST_F(FileReplacementTest, TheHostHoldsANamedTemporaryFileUntilItIsPutInPlaceOrRemoved) {
    const IoFaults faults(Folder(), IoFaultSet().RefuseUnnamedFiles());
    const auto& held = Host().Environment().heldTemporaries;
    for (const bool commit : {true, false}) {
        {
            IO::File file(IO::Location(Folder() / "out.kubro"), IO::File::Create);
            ASSERT_EQ(file.Open(IO::File::WriteEmptyMode), NoError);
            ASSERT_EQ(held.size(), 1u);
            const std::filesystem::path temporary = held.begin()->first;
            EXPECT_EQ(temporary.parent_path(), Folder());
            EXPECT_TRUE(std::filesystem::exists(temporary));
            if (commit) {
                EXPECT_EQ(file.Commit(), NoError);
            }
        }
        EXPECT_TRUE(held.empty()) << commit;
        EXPECT_EQ(testsupport::NamesIn(Folder()), std::vector<std::string>{"out.kubro"}); // the committed one
    }
    IO::File file(IO::Location(Folder() / "next.kubro"), IO::File::Create);
    ASSERT_EQ(file.Open(IO::File::WriteEmptyMode), NoError);
    simhost::RemoveRememberedTemporaries(); // as a signal's handler does
    EXPECT_EQ(testsupport::NamesIn(Folder()), std::vector<std::string>{"out.kubro"});
}

} // namespace
