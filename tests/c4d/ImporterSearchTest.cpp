// The importer search: name patterns, the "res" rule, and the plugins folder beside the executable.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FolderPermissionsBind.h"
#include "TemporaryFolder.h"
#include "c4d/KUBRO_export_C4Dsearch.h"

namespace {

using testsupport::TemporaryFolder;
using testsupport::WriteText;

TEST(ImporterSearchTest, WildcardsMatchWholeTextsByteForByte) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    };
    // A star can match nothing, as in "a*b*c" with "abc". With "acb" the first star takes "c" and
    // "b" matches, but then the text is used up while the second star still has "c" behind it, so
    // the match fails. The importer rows show that the extension must end the text and that case
    // counts.
    const Case cases[] = {
        {"*", "", true},
        {"*", "anything at all", true},
        {"", "", true},
        {"", "a", false},
        {"?", "", false},
        {"?", "a", true},
        {"a?", "a", false},
        {"?x", "\0x", false}, // '?' stops at the text's end, whatever lies behind it
        {"a*b*c", "abc", true},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "acb", false},
        {"*c", "abc", true}, // the rest is tried up to the text's last byte
        {"a*", "a", true},
        {"**", "a", true},
        // A star that is not the pattern's last byte needs text left.
        {"**", "", false},
        {"a**", "a", false},
        {"*a", "", false},
        {"KUBRO_import*.cdl", "KUBRO_import.cdl", true},
        {"KUBRO_import*.cdl", "KUBRO_import.cdl64", false},
        {"KUBRO_import*.cdl64", "KUBRO_import.cdl64", true},
        {"KUBRO_import*.cdl64", "KUBRO_import.cdl64.bak", false},
        {"KUBRO_import*.cdl64", "kubro_import.cdl64", false},
        {"KUBRO_import*.xdl64", "KUBRO_importer_R26.xdl64", true},
        {"KUBRO_import*.xdl64", "KUBRO_importer_R26.xdl", false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(MatchWildcard(test.pattern, test.text), test.matches) << test.pattern << " / " << test.text;
}

// Builds a small installation in a temporary folder for each test, so that the search walks real
// files, links and permissions.
class ImporterSearchTreeTest : public ::testing::Test {
protected:
    // An executable beside a plugins folder holding `files` (paths below plugins).
    std::string Install(const std::vector<std::string>& files) {
        WriteText(folder.Path() / "Cinema 4D", "");
        // Made even when `files` is empty, so that such a case searches an empty plugins folder
        // and not a missing one.
        std::filesystem::create_directories(folder.Path() / "plugins");
        for (const std::string& file : files) {
            std::filesystem::create_directories((folder.Path() / "plugins" / file).parent_path());
            WriteText(folder.Path() / "plugins" / file, "");
        }
        return (folder.Path() / "Cinema 4D").string();
    }

    TemporaryFolder folder;
};

TEST_F(ImporterSearchTreeTest, FindsImporterFilesAtAnyDepthOutsideResFolders) {
    struct Case {
        std::vector<std::string> files;
        bool found;
    };
    // A "res" folder hides everything below it at any depth, as "Kubro/res/more" shows. The row
    // with three names has a near miss for each rule: wrong case, a tail after the extension, and
    // ".xdl" without the 64, which is not looked for although ".cdl" is.
    const Case cases[] = {
        {{"KUBRO_import.cdl64"}, true},
        {{"a/b/c/KUBRO_importer_R26.xdl64"}, true},
        {{"Kubro/KUBRO_import.cdl"}, true},
        {{"res/KUBRO_import.cdl64"}, false},
        {{"Kubro/R26/res/KUBRO_importer_R26.xdl64"}, false},
        {{"Kubro/res/more/KUBRO_import.cdl"}, false},
        {{"kubro_import.cdl64", "KUBRO_import.cdl64.bak", "KUBRO_import.xdl"}, false},
        {{"Kubro/readme.txt"}, false},
        {{}, false},
        // "res" is matched as the file system names it: with case.
        {{"Res/KUBRO_import.cdl64"}, true},
    };
    for (const Case& test : cases) {
        // Files from the previous case would otherwise still be there and could turn an expected
        // false into true.
        std::filesystem::remove_all(folder.Path() / "plugins");
        const std::string executable = Install(test.files);
        EXPECT_EQ(FindImporterPlugin(executable.c_str()), test.found)
            << (test.files.empty() ? "(empty)" : test.files.front());
    }
}

TEST_F(ImporterSearchTreeTest, WithoutAPluginsFolderOrAnExecutableNameNothingIsFound) {
    // An importer directly beside the executable does not count, since the search covers the
    // plugins folder alone.
    WriteText(folder.Path() / "KUBRO_import.cdl64", "");
    WriteText(folder.Path() / "Cinema 4D", "");
    EXPECT_FALSE(FindImporterPlugin((folder.Path() / "Cinema 4D").c_str()));
    EXPECT_FALSE(FindImporterPlugin(""));
    EXPECT_FALSE(FindImporterPlugin(nullptr));
    Install({"KUBRO_import.cdl64"});
    // There is now an importer to find, but the path ends in a slash and so names no executable.
    // The next line uses the same folder with the name added and succeeds, so the missing name is
    // what makes the difference.
    EXPECT_FALSE(FindImporterPlugin((folder.Path().string() + "/").c_str()));
    EXPECT_TRUE(FindImporterPlugin((folder.Path() / "Cinema 4D").c_str()));
}

TEST_F(ImporterSearchTreeTest, AWalkThatCannotReadAFolderFindsNothingEvenAfterAMatch) {
    // The importer file comes first in the walk; the folder after it cannot be read.
    const std::string executable = Install({"KUBRO_import.cdl64", "unreadable/readme.txt"});
    // The importer is found while all folders can be read, so the later false comes from the lost
    // permission.
    ASSERT_TRUE(FindImporterPlugin(executable.c_str()));
    const std::filesystem::path unreadable = folder.Path() / "plugins" / "unreadable";
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    bool given = false;
    std::error_code unread;
    // Starts as true so that the false expected at the end can come only from the search.
    bool found = true;
    {
        // Permission bits do not stop every user, root for one. The search therefore runs inside
        // this scope, and `given` records whether the scope could be had.
        const testsupport::FolderPermissionsBind bind;
        given = bind.Given();
        // The test opens the folder itself under the same conditions. Unless this fails too, a
        // false from the search would prove nothing about unreadable folders.
        const std::filesystem::directory_iterator attempt(unreadable, unread);
        found = FindImporterPlugin(executable.c_str());
    }
    // Restored before the assertions, which may leave the test early, so that the temporary folder
    // can be cleaned up.
    std::filesystem::permissions(unreadable, std::filesystem::perms::owner_all);
    ASSERT_TRUE(given);
    ASSERT_TRUE(unread) << "the folder could still be read";
    EXPECT_FALSE(found);
}

TEST_F(ImporterSearchTreeTest, LinksAreFollowedButNeverInALoop) {
    const std::string executable = Install({"Kubro/readme.txt"});
    const std::filesystem::path plugins = folder.Path() / "plugins";
    // The link points back to the folder the walk started from, so following it without noticing
    // the repeat would go round: plugins, Kubro, loop, Kubro and so on.
    std::filesystem::create_directory_symlink(plugins, plugins / "Kubro" / "loop");
    // This link leads nowhere and stays in place for the second search too, whose success shows
    // that a dead link does not end the walk as a failure.
    std::filesystem::create_directory_symlink(folder.Path() / "nowhere", plugins / "dangling");
    EXPECT_FALSE(FindImporterPlugin(executable.c_str()));

    std::filesystem::create_directories(folder.Path() / "elsewhere");
    WriteText(folder.Path() / "elsewhere" / "KUBRO_import.cdl64", "");
    // The importer lies outside the plugins folder and can be reached only through this link.
    std::filesystem::create_directory_symlink(folder.Path() / "elsewhere", plugins / "linked");
    EXPECT_TRUE(FindImporterPlugin(executable.c_str()));
}

TEST_F(ImporterSearchTreeTest, AFileCountsOncePerPatternAndFilesAreCountedThroughTheWholeTree) {
    Install(
        {"KUBRO_import.cdl", "a/KUBRO_import.cdl64", "a/res/KUBRO_import.cdl64", "b/KUBRO_importX.xdl64"});
    // Two of the patterns overlap on purpose: "a/KUBRO_import.cdl64" fits both ".cdl64" ones and
    // counts 2, "b/KUBRO_importX.xdl64" counts 1, and "KUBRO_import.cdl" fits none, which makes 3.
    // The walk therefore goes on after the first match.
    GS::HashSet<GS::UniString> patterns;
    patterns.Add(GS::UniString("KUBRO_import*.cdl64"));
    patterns.Add(GS::UniString("*.cdl64"));
    patterns.Add(GS::UniString("KUBRO_import*.xdl64"));
    RecursiveFilePatternFind search(IO::Folder(IO::Location(folder.Path() / "plugins")), patterns);
    EXPECT_EQ(search.Do(), NoError);
    EXPECT_EQ(search.matchCount, 3u); // the .cdl64 twice, the .xdl64 once, nothing below res
}

} // namespace
