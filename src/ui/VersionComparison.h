// The update check's comparison of two version texts such as "2.62".
#pragma once

#include "ui/UpdateCheckResult.h"

// Reads both texts as 32-bit reals ("%f") and compares latest - own, in 32-bit arithmetic, with the
// tolerance 0.0001f: within it the same version, above it newer, below it older. A text that is not a
// finite number (a missing key's "UNKNOWN", a page that is no version file) gives no version at all:
// UpdateCheckNoConnection.
UpdateCheckResult CompareVersions(const char* latest, const char* own);
