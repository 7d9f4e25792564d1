/*
 * Parses two version texts into numbers and turns their difference into the update check's result.
 */
#include "ui/VersionComparison.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

std::optional<float> VersionNumber(const char* text) {
    float number = 0.0f;
    // "%f" takes the leading number and ignores what follows, so "2.62 beta" reads as 2.62; the
    // finite test rejects "inf" and "nan".
    if (text == nullptr || std::sscanf(text, "%f", &number) != 1 || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

UpdateCheckResult CompareVersions(const char* latest, const char* own) {
    constexpr float tolerance = 0.0001f;
    const std::optional<float> latestNumber = VersionNumber(latest);
    const std::optional<float> ownNumber = VersionNumber(own);
    if (!latestNumber || !ownNumber)
        return UpdateCheckNoConnection;
    // For 2.63 against 2.62 this is about 0.01, well over the tolerance: newer.
    const float difference = *latestNumber - *ownNumber;
    if (std::fabs(difference) < tolerance)
        return UpdateCheckSameVersion;
    return difference > tolerance ? UpdateCheckNewerVersion : UpdateCheckOlderVersion;
}
