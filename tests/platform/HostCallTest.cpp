// A host built before a table grew fills less of it: what lies past its size is never called.
#include <cstddef>

#include <gtest/gtest.h>

#include "ACAPI/HostConnection.h"
#include "HostFixture.h"

namespace {

using HostCallTest = testsupport::HostFixture;

KHErr CloseProgress() {
    return ACAPI::HostCall<&KHHostFunctions::progress, &KHProgressFunctions::close>();
}

TEST_F(HostCallTest, AFunctionPastTheSizeTheHostFilledIsNotOffered) {
    const KHHostFunctions* connected = ACAPI::HostFunctions();
    ASSERT_NE(connected, nullptr);
    ASSERT_EQ(CloseProgress(), KH_NOERROR);

    KHProgressFunctions olderProgress = *connected->progress;
    olderProgress.size = offsetof(KHProgressFunctions, close);
    KHHostFunctions olderTable = *connected;
    olderTable.progress = &olderProgress;
    ACAPI::Connect(&olderTable);
    EXPECT_EQ(CloseProgress(), KH_ERR_NOTSUPPORTED);

    // A host whose own table ends before the progress table's pointer.
    KHHostFunctions olderHost = *connected;
    olderHost.size = offsetof(KHHostFunctions, progress);
    ACAPI::Connect(&olderHost);
    EXPECT_EQ(CloseProgress(), KH_ERR_NOTSUPPORTED);

    ACAPI::Connect(connected);
}

} // namespace
