// The send run: nothing is written without an executable; the file is complete and closed before
// Cinema 4D gets it; the notices follow, the finish notice first; failures are told, not hidden.
#include <cerrno>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "RecordingDesktop.h"
#include "ScriptAnswers.h"
#include "StandInCinema4D.h"
#include "StreamReader.h"
#include "export/SendRun.h"
#include "host/Cancel.h"

namespace {

class SendRunTest : public testsupport::ExportFixture {
protected:
    // The base SetUp has to run first, since the element and the material are added to the scene
    // it prepares.
    void SetUp() override {
        ExportFixture::SetUp();
        AddElement(10, 1).bodies.push_back(Triangles({1}));
        simhost::SceneMaterial stone; // its section asks whether the user cancelled
        stone.name = "Stone";
        SceneModel().materials = {stone};
    }

    // Stores the path under the preference that the send run reads. A failed ASSERT_TRUE leaves
    // this helper but does not stop the test that called it.
    void Remember(const std::filesystem::path& executable) {
        ASSERT_TRUE(Host().Preferences().Write(0, "Kubro", "C4D Path", executable.string()));
    }
    // Takes the JSON array of answers and wraps it in the object that ScriptAnswers expects. The
    // dialogs get a plain pointer, so the script member has to keep the answerer alive while the
    // test runs.
    void Answer(const std::string& answers) {
        script = std::make_unique<simhost::ScriptAnswers>(
            nlohmann::json::parse(R"({"answers": )" + answers + "}"), "test");
        Host().Dialogs().SetAnswerer(script.get());
    }
    std::vector<int32_t> NoticesShown() {
        std::vector<int32_t> numbers;
        for (const auto& shown : Host().Dialogs().Shown())
            numbers.push_back(shown.number);
        return numbers;
    }

    // Dialog 32560 is the finish notice, 32570 the one that comes when the importer is not
    // installed. A test may leave one of the two answers unused.
    static constexpr const char* bothNotices = R"([{"dialog": 32560, "actions": [{"click": 1}]},
                                                   {"dialog": 32570, "actions": [{"click": 1}]}])";
    // Declared before desktop, which refers into it: members are initialized in the order of their
    // declaration.
    os::RecordingDesktopScope scope;
    os::RecordingDesktop& desktop = scope.desktop;
    std::unique_ptr<simhost::ScriptAnswers> script;
};

TEST_F(SendRunTest, CinemaGetsTheClosedFileAndThenTheNoticesComeInOrder) {
    Remember(testsupport::InstalledStandIn(false));
    Answer(bothNotices);
    std::size_t bytesAtStart = 0;
    // Runs at the moment Cinema 4D would be started, so it sees the file as that program would
    // find it. The size is kept and compared after the run to show that nothing was added later.
    desktop.onStart = [&](const os::RecordingDesktop::Start&) {
        bytesAtStart = Written().size();
        EXPECT_NO_THROW(ReadWritten()); // the whole stream is there
        EXPECT_TRUE(NoticesShown().empty());
    };
    // Held in a variable, unlike in the next tests, because the run must have given up its writer
    // by the end and that is checked on the context.
    auto context = OpenContext(1);
    SendToCinema4D(*context);
    EXPECT_EQ(context->writer, nullptr);
    ASSERT_EQ(desktop.starts.size(), 1u);
    EXPECT_EQ(desktop.starts[0].program, testsupport::InstalledStandIn(false).string());
    EXPECT_EQ(desktop.starts[0].arguments, std::vector<std::string>{(Folder() / "out.kubro").string()});
    EXPECT_EQ(bytesAtStart, Written().size());
    EXPECT_EQ(NoticesShown(), (std::vector<int32_t>{32560, 32570}));
    EXPECT_TRUE(Host().Environment().alerts.empty());
}

TEST_F(SendRunTest, WithTheImporterInstalledOnlyTheFinishNoticeComes) {
    Remember(testsupport::InstalledStandIn(true));
    Answer(bothNotices);
    SendToCinema4D(*OpenContext(1));
    EXPECT_EQ(NoticesShown(), std::vector<int32_t>{32560});
}

TEST_F(SendRunTest, AStartThatFailsIsToldWithTheExecutableInsteadOfTheFinishNotice) {
    Remember(testsupport::InstalledStandIn(false));
    Answer(bothNotices);
    desktop.startResult = ENOEXEC;
    SendToCinema4D(*OpenContext(1));
    ASSERT_EQ(Host().Environment().alerts.size(), 1u);
    EXPECT_EQ(Host().Environment().alerts[0].title, "Kubro Exporter");
    EXPECT_EQ(Host().Environment().alerts[0].largeText,
              "Error: Cinema 4D not executable: " + testsupport::InstalledStandIn(false).string());
    // The failed start drops the finish notice alone: the importer notice still comes, and the
    // exported file stays complete.
    EXPECT_EQ(NoticesShown(), std::vector<int32_t>{32570});
    EXPECT_NO_THROW(ReadWritten());
}

TEST_F(SendRunTest, WithoutAnExecutableOrAfterACancelNothingIsStartedOrShown) {
    // A null answer dismisses the file dialog that asks for the executable. With no stored path
    // the run then ends in WRL::Cancel before anything is written.
    Answer(R"([{"fileDialog": null}])");
    {
        auto context = OpenContext(1);
        EXPECT_THROW(SendToCinema4D(*context), WRL::Cancel);
    }
    EXPECT_TRUE(Written().empty());

    Remember(testsupport::InstalledStandIn(true));
    // Requested before the run begins, so this time the executable is known and the export itself
    // meets the cancel at its first poll.
    Host().Progress().RequestCancel();
    {
        auto context = OpenContext(1);
        EXPECT_THROW(SendToCinema4D(*context), WRL::Cancel);
    }
    EXPECT_TRUE(desktop.starts.empty());
    EXPECT_TRUE(NoticesShown().empty());
}

} // namespace
