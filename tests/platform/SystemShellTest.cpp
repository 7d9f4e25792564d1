// The real opener: xdg-open gets the address as its one argument, whatever the address holds.
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <new>
#include <sys/wait.h>
#include <thread>

#include <gtest/gtest.h>

#include "SystemShell.h"
#include "TemporaryFolder.h"

namespace {

// Puts a folder first on PATH for the lifetime of a scope.
class PathScope {
public:
    explicit PathScope(const std::filesystem::path& folder) {
        const char* path = std::getenv("PATH");
        // Copied, because the setenv below may invalidate the pointer that getenv returned.
        previous = path != nullptr ? path : "";
        ::setenv("PATH", (folder.string() + ":" + previous).c_str(), 1);
    }
    ~PathScope() { ::setenv("PATH", previous.c_str(), 1); }

private:
    std::string previous;
};

TEST(SystemShellTest, TheAddressReachesTheOpenerAsOneUntouchedArgument) {
    testsupport::TemporaryFolder folder;
    const std::filesystem::path record = folder.Path() / "arguments";
    const std::filesystem::path opener = folder.Path() / "xdg-open";
    // The script writes the argument count and the first argument to a .part file and then renames
    // it, so the waiting loop below never sees a half-written record.
    testsupport::WriteText(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + record.string() +
                                       ".part\"\nmv \"" + record.string() + ".part\" \"" + record.string() +
                                       "\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // If a shell ever evaluated this address, the touch commands in it would create the file
    // "injected", whose absence is checked at the end.
    const std::string address = "https://example.com/a b;touch '" + (folder.Path() / "injected").string() +
                                "' $(touch \"" + (folder.Path() / "injected").string() + "\")&x=`id`";

    PathScope path(folder.Path());
    // ShellExecute reports success with a value above 32; values up to 32 are errors.
    EXPECT_GT(ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, 1), 32);

    // Waits up to 500 * 10 ms = 5 seconds, since the opener runs on its own after the call
    // returns.
    for (int wait = 0; wait < 500 && !std::filesystem::exists(record); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(record));
    EXPECT_EQ(testsupport::ReadText(record), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "injected"));
    // The opener is not our child: nothing of ours waits for it, and no zombie stays behind.
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(SystemShellTest, AnOpenerThatCannotStartIsReportedAndNothingThrows) {
    class ThrowingShell : public os::SystemShell {
    public:
        bool StartOpener(const std::string&) override { throw std::bad_alloc(); }
        void Beep(UInt32) override {}
    } throwing;
    // SetShell hands back the shell it replaces. That one is restored before the second half,
    // which needs the real opener, and before the throwing one goes out of scope.
    os::SystemShell* previous = os::SetShell(&throwing);
    EXPECT_LE(ShellExecuteA(nullptr, "open", "https://example.com", nullptr, nullptr, 1), 32);
    os::SetShell(previous);

    testsupport::TemporaryFolder folder;
    // PathScope serves here for its destructor: the setenv below cuts PATH down to this empty
    // folder, and the saved value comes back at the end of the test.
    PathScope path(folder.Path()); // no xdg-open anywhere on this PATH
    ::setenv("PATH", folder.Path().c_str(), 1);
    EXPECT_LE(ShellExecuteA(nullptr, "open", "https://example.com", nullptr, nullptr, 1), 32);
}

} // namespace
