// Where Cinema 4D is: the remembered path when its file exists, else the user's choice, remembered.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FTM/FileType.h"
#include "HostFixture.h"
#include "ScriptAnswers.h"
#include "TemporaryFolder.h"
#include "c4d/C4DExecutablePath.h"

namespace {

using testsupport::WriteText;

// Each test starts with two existing empty files, `executable` and `chosen`. A preference holds
// the remembered path and scripted answers stand in for the user, so a test sets one or both
// before it calls Obtain.
class ExecutablePathTest : public testsupport::HostFixture {
protected:
    // The base set-up comes first because the tests need a running host. Empty files are enough
    // here: the tests expect a path to be accepted because a regular file is there, whatever it
    // contains.
    void SetUp() override {
        HostFixture::SetUp();
        std::filesystem::create_directories(executable.parent_path());
        std::filesystem::create_directories(chosen.parent_path());
        WriteText(executable, "");
        WriteText(chosen, "");
    }

    // The file dialogs are answered with `answers` (a path, or null to cancel), in order.
    void Answer(const std::string& answers) {
        // The host gets a bare pointer to the script, so the member must keep it alive for as long
        // as dialogs may be shown.
        script = std::make_unique<simhost::ScriptAnswers>(
            nlohmann::json::parse(R"({"answers": )" + answers + "}"), "test");
        Host().Dialogs().SetAnswerer(script.get());
    }
    // The path goes into the JSON text without escaping, so a folder name with a quote or a
    // backslash would break the parse in Answer.
    std::string Quoted(const std::filesystem::path& path) {
        return "{\"fileDialog\": \"" + path.string() + "\"}";
    }
    std::optional<nlohmann::json> Remembered() { return Host().Preferences().Read(0, "Kubro", "C4D Path"); }
    std::size_t FileDialogsShown() { return Host().Dialogs().FileDialogs().size(); }

    std::filesystem::path executable = Folder() / "Cinema 4D R26" / "Cinema 4D";
    std::filesystem::path chosen = Folder() / "chosen" / "Cinema 4D";
    std::unique_ptr<simhost::ScriptAnswers> script;
};

TEST_F(ExecutablePathTest, ARememberedExistingFileIsTakenWithoutADialogOrAWrite) {
    ASSERT_TRUE(Host().Preferences().Write(0, "Kubro", "C4D Path", executable.string()));
    // Set after the write above, so that one still succeeds. From here a store of the path would
    // fail and make Obtain give false, so a true result also shows that nothing was written.
    Host().Faults().Fail("preferences.writeText", KH_ERR_GENERAL);
    C4DExecutablePath path;
    EXPECT_TRUE(path.Obtain());
    EXPECT_EQ(path.location.ToNativePath(), executable);
    EXPECT_EQ(path.pathText, GS::UniString(executable.c_str()));
    EXPECT_EQ(FileDialogsShown(), 0u);
}

TEST_F(ExecutablePathTest, WithoutAUsableRememberedFileThePickIsRememberedAndAskedOnlyOnce) {
    // Among them a relative path that names an existing file: it would be read against whatever the
    // working folder is.
    const std::string relativeToAnExistingFile =
        std::filesystem::relative(executable, std::filesystem::current_path()).string();
    // Shows that the relative path does reach a file from the present working folder. Its refusal
    // below is then due to its being relative, not to a missing file.
    ASSERT_TRUE(std::filesystem::is_regular_file(relativeToAnExistingFile));
    // In order: no entry, an empty entry, a file that is gone, a relative path, a folder instead
    // of a file, and the relative path checked above.
    const std::optional<std::string> remembered[] = {
        std::nullopt,         std::string(),     (Folder() / "deleted").string(),
        "relative/Cinema 4D", Folder().string(), relativeToAnExistingFile,
    };
    for (const auto& value : remembered) {
        SCOPED_TRACE(value.value_or("(none)"));
        // A fresh host for each value, so that neither the path stored by the previous round nor
        // its dialog count carries over.
        StartHost({});
        if (value) {
            ASSERT_TRUE(Host().Preferences().Write(0, "Kubro", "C4D Path", *value));
        }
        Answer("[" + Quoted(chosen) + "]");
        C4DExecutablePath path;
        EXPECT_TRUE(path.Obtain());
        EXPECT_EQ(path.location.ToNativePath(), chosen);
        EXPECT_EQ(Remembered(), nlohmann::json(chosen.string()));
        // A second object has no state from the first, so it can get the path only from the
        // preference. The count staying at 1 shows that it did not ask.
        C4DExecutablePath next;
        EXPECT_TRUE(next.Obtain());
        EXPECT_EQ(FileDialogsShown(), 1u);
    }
}

TEST_F(ExecutablePathTest, ACancelOrAFailedStoreGivesFalseAndChangesNothing) {
    ASSERT_TRUE(Host().Preferences().Write(0, "Kubro", "C4D Path", (Folder() / "deleted").string()));
    // The first Obtain takes the null and is cancelled; the second takes the pick, but by then
    // storing it fails.
    Answer("[{\"fileDialog\": null}, " + Quoted(chosen) + "]");
    C4DExecutablePath path;
    EXPECT_FALSE(path.Obtain());
    Host().Faults().Fail("preferences.writeText", KH_ERR_GENERAL);
    // The pick itself succeeds here, so the empty members below show that a path is not handed out
    // unless it could also be remembered.
    EXPECT_FALSE(path.Obtain());
    EXPECT_TRUE(path.location.IsEmpty());
    EXPECT_TRUE(path.pathText.IsEmpty());
    EXPECT_EQ(Remembered(), nlohmann::json((Folder() / "deleted").string()));
}

TEST_F(ExecutablePathTest, TheDialogOffersTheHostsProgramTypeOrElseAnOwnExeType) {
    Answer("[{\"fileDialog\": null}]");
    IO::Location location;
    EXPECT_FALSE(C4DExecutablePath::BrowseForExecutable(location));
    ASSERT_EQ(FileDialogsShown(), 1u);
    const auto& request = Host().Dialogs().FileDialogs()[0];
    EXPECT_EQ(request.title, "Browse for CINEMA 4D Executable");
    EXPECT_EQ(request.filters, std::vector<std::string>{std::to_string(FTM::ExecutableType)});

    const FTM::FileType own("Application", "exe", 0x47534143, 0x00415050, 0, nullptr, nullptr, true);
    FTM::TypeID added = 0;
    {
        FTM::FileTypeManager manager("Application");
        EXPECT_EQ(ExecutableFilterType(manager, own), FTM::ExecutableType);
        // The manager stays empty because the host already has a program type; `own` is a fallback
        // and is not registered beside it.
        EXPECT_EQ(manager.CountOwnTypes(), 0u);

        // The host's type is a global, so it is saved, blanked to force the fallback, and put back
        // before the first ASSERT, which could leave the test early and spoil later ones.
        const FTM::TypeID hostType = FTM::EXEFileType;
        FTM::EXEFileType = FTM::UnknownType;
        added = ExecutableFilterType(manager, own);
        FTM::EXEFileType = hostType;
        FTM::FileType found;
        ASSERT_TRUE(FTM::FileTypeManager::GetType(added, &found));
        EXPECT_EQ(found.GetDescription(), "Application");
        EXPECT_EQ(found.GetExtension(), "exe");
    }
    EXPECT_FALSE(FTM::FileTypeManager::GetType(added, nullptr)); // gone with its manager
}

TEST_F(ExecutablePathTest, AfterTheKeyIsRemovedTheNextObtainAsksAgain) {
    ASSERT_TRUE(Host().Preferences().Write(0, "Kubro", "C4D Path", executable.string()));
    // The fault holds for one call: the first removal fails and reports it, the second goes
    // through.
    Host().Faults().Fail("preferences.deleteKey", KH_ERR_GENERAL, "", 0, 1);
    EXPECT_FALSE(C4DExecutablePath::RemovePreferences());
    EXPECT_TRUE(C4DExecutablePath::RemovePreferences());
    Answer("[{\"fileDialog\": null}]");
    C4DExecutablePath path;
    EXPECT_FALSE(path.Obtain());
    // The executable still exists, so a surviving key would have been accepted without a dialog.
    // One dialog shown means the key is gone.
    EXPECT_EQ(FileDialogsShown(), 1u);
}

} // namespace
