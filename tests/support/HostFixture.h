// A host library in-process, connected to the add-on code for the time of one test.
#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "HostLibrary.h"
#include "TemporaryFolder.h"

namespace testsupport {

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the host, for example to start from a given preference file.
    void StartHost(simhost::HostOptions options);

    simhost::HostLibrary& Host() { return *host; }
    const std::filesystem::path& Folder() const { return folder.Path(); }

private:
    TemporaryFolder folder;
    std::unique_ptr<simhost::HostLibrary> host;
};

} // namespace testsupport
