// Folders, the folder walk's failures, and which path texts make usable locations.
#include <climits>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "IO/Folder.h"
#include "IO/IOErrors.h"
#include "IO/TreeEnumerator.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::TemporaryFolder;
using testsupport::WriteText;

TEST(FolderAndLocationTest, AFolderIsOpenedOrMadeOnlyWhereAFolderCanBe) {
    TemporaryFolder folder;
    WriteText(folder.Path() / "file", "");
    const IO::Location missing(folder.Path() / "new");
    // The order matters: Fail must leave the missing folder unmade, so that Create has something
    // to make, and the second Fail then succeeds only because Create really made it.
    EXPECT_EQ(IO::Folder(missing, IO::Folder::Fail).GetStatus(), IO::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(missing.ToNativePath()));
    EXPECT_EQ(IO::Folder(missing, IO::Folder::Create).GetStatus(), NoError);
    EXPECT_EQ(IO::Folder(missing, IO::Folder::Fail).GetStatus(), NoError);
    EXPECT_EQ(IO::Folder(IO::Location(folder.Path() / "file"), IO::Folder::Create).GetStatus(),
              IO::AccessDenied);
    // Here the parent is the regular file, so nothing can be made below it; the error is the same
    // as for the file's own path.
    EXPECT_EQ(IO::Folder(IO::Location(folder.Path() / "file" / "below"), IO::Folder::Create).GetStatus(),
              IO::AccessDenied);
    EXPECT_EQ(IO::Folder(IO::Location(), IO::Folder::Create).GetStatus(), IO::BadLocation);
}

// Returning true from a callback asks the walk to stop, so with two files in the folder the count
// stays at 1.
class StopAtFirstFile : public IO::TreeEnumerator {
public:
    using IO::TreeEnumerator::TreeEnumerator;
    bool FileFound(const IO::Name&) override {
        ++files;
        return true;
    }
    bool FolderFound(const IO::Name&) override { return true; }
    int files = 0;
};

TEST(FolderAndLocationTest, AWalkStopsWhenAskedAndFailsWhenItsFolderHasGone) {
    TemporaryFolder folder;
    WriteText(folder.Path() / "a", "");
    WriteText(folder.Path() / "b", "");
    const IO::Folder root(IO::Location(folder.Path()));
    StopAtFirstFile walk(root);
    EXPECT_EQ(walk.Do(), NoError);
    EXPECT_EQ(walk.files, 1);

    // The root was opened while the folder existed; the second walk must notice for itself that it
    // has gone.
    std::filesystem::remove_all(folder.Path());
    EXPECT_NE(walk.Do(), NoError);
}

TEST(FolderAndLocationTest, OnlyAbsolutePathsWithinTheSystemsLimitsAreLegal) {
    struct Case {
        std::string path;
        bool legal;
    };
    const Case cases[] = {
        {"/opt/Maxon/Cinema 4D R26/Cinema 4D", true},
        {"relative/Cinema 4D", false},
        {"/" + std::string(NAME_MAX, 'n'), true},
        {"/" + std::string(NAME_MAX + 1, 'n'), false},
        {std::string(PATH_MAX / 2, '/') + std::string(PATH_MAX / 2, 'n'), false},
    };
    for (const Case& test : cases) {
        IO::Location location;
        // Set takes relative and overlong paths without an error; whether the system could use
        // them is a separate question, asked on the next line.
        ASSERT_EQ(location.Set(GS::UniString(test.path.c_str())), NoError);
        EXPECT_EQ(location.IsLegalInNativeFileSystem(), test.legal) << test.path.substr(0, 40);
    }
    IO::Location location;
    EXPECT_EQ(location.Set(GS::UniString()), IO::BadLocation);
    // A refused Set leaves its error behind as the location's status until Clear resets it.
    EXPECT_EQ(location.GetStatus(), IO::BadLocation);
    // The explicit length 4 keeps the null character and the b after it; without it the text would
    // end at "/a", an ordinary path.
    EXPECT_EQ(location.Set(GS::UniString(std::u16string(u"/a\0b", 4))), IO::BadLocation);
    location.Clear();
    EXPECT_EQ(location.GetStatus(), NoError);
    EXPECT_TRUE(location.IsEmpty());
}

} // namespace
