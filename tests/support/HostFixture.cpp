#include "HostFixture.h"

#include "ACAPI/HostConnection.h"
#include "resources/AddOnResources.h"

namespace testsupport {

void HostFixture::SetUp() {
    StartHost({});
}

void HostFixture::TearDown() {
    ACAPI::Disconnect();
    host.reset();
}

void HostFixture::StartHost(simhost::HostOptions options) {
    ACAPI::Disconnect();
    host = std::make_unique<simhost::HostLibrary>(std::move(options));
    ACAPI::Connect(host->Functions());
    // As the deliverable does when the host hands over its table.
    Resources::RegisterOwnModule();
}

} // namespace testsupport
