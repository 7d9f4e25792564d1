// The update check's comparison of the file's version with the add-on's own, in 32-bit reals.
#include <gtest/gtest.h>

#include "ui/VersionComparison.h"

namespace {

TEST(VersionComparisonTest, VersionsAgainstTheOwnVersion) {
    struct Case {
        const char* latest;
        UpdateCheckResult result;
    };
    const Case cases[] = {
        {"2.62", UpdateCheckSameVersion},
        {"2.62005", UpdateCheckSameVersion},
        {"2.6199", UpdateCheckSameVersion},  // d = -0.0000998973846435546875, inside the tolerance
        {"2.6201", UpdateCheckNewerVersion}, // d = 0.00010013580322265625, just above it
        {"2.63", UpdateCheckNewerVersion},
        {"2.619", UpdateCheckOlderVersion},
        {"2.5", UpdateCheckOlderVersion},
        {" 3", UpdateCheckNewerVersion},
        {"2.63 beta", UpdateCheckNewerVersion}, // read as far as it is a number
        // No version to compare: the check could not learn the latest version.
        {"UNKNOWN", UpdateCheckNoConnection},
        {"", UpdateCheckNoConnection},
        {"<!DOCTYPE html>", UpdateCheckNoConnection},
        {"nan", UpdateCheckNoConnection},
        {"inf", UpdateCheckNoConnection},
        {"1e39", UpdateCheckNoConnection}, // beyond a 32-bit real
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareVersions(c.latest, "2.62"), c.result) << c.latest;
    EXPECT_EQ(CompareVersions("2.63", "UNKNOWN"), UpdateCheckNoConnection);
}

} // namespace
