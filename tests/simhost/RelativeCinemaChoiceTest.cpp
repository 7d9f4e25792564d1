// A Cinema 4D chosen by a relative path at the host's file dialog: the host hands the add-on the
// absolute location, which is remembered and started as that file, whatever PATH holds.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "StandInCinema4D.h"
#include "TemporaryFolder.h"

namespace {

TEST(RelativeCinemaChoiceTest, TheChosenFileStartsAndNeverAProgramOfTheSameNameOnPath) {
    testsupport::TemporaryFolder folder;
    testsupport::StandInRecords records(folder.Path() / "records");
    const auto work = folder.Path() / "work";
    const auto onPath = folder.Path() / "bin";
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(onPath);
    const auto chosen = testsupport::CopyStandIn(work, "c4drel");
    const auto other = onPath / "c4drel";
    const auto marker = folder.Path() / "the program on PATH ran";
    testsupport::WriteText(other, "#!/bin/sh\n: > '" + marker.string() + "'\n");
    std::filesystem::permissions(other, std::filesystem::perms::owner_all);
    const auto answers = folder.Path() / "answers.json";
    std::ofstream(answers) << R"({"answers": [{"fileDialog": "c4drel"},
        {"dialog": 32560, "actions": [{"click": 1}]}, {"dialog": 32570, "actions": [{"click": 1}]}]})";
    const auto prefs = folder.Path() / "prefs.json";

    const std::string path = "PATH=" + onPath.string() + ":" + std::getenv("PATH");
    const std::string cache = "XDG_CACHE_HOME=" + (folder.Path() / "cache").string();
    const testsupport::ProgramResult run = testsupport::RunProgram(
        {"/usr/bin/env", "-C", work.string(), path, cache, testsupport::BuiltProgram("simhost/kubro-host"),
         "--prefs", prefs.string(), "--sample", "--answers", answers.string(), "send"});
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    const auto starts = records.WaitForStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(marker));
    std::ifstream in(prefs);
    // Against the working folder as the system gives it, links resolved.
    EXPECT_EQ(nlohmann::json::parse(in)["domain 0"]["Kubro"]["C4D Path"],
              (std::filesystem::canonical(work) / chosen.filename()).string());
}

} // namespace
