// The output units of the settings dialog: the scale that each unit gives and whether choosing it
// warns, and the scale below which a typed scale warns.
#pragma once

#include <optional>

#include "GS/Types.h"
#include "host/SettingRanges.h"

constexpr Int32 CustomUnit = SettingRange::LastUnit;

// The 32-bit real nearest to 9.9999, compared as a 64-bit real.
constexpr double UnitWarningThreshold = static_cast<double>(9.9999f);

struct UnitChoice {
    double scale;
    bool warns;
};

// Units 1 to 5 (metres, centimetres, millimetres, inches, feet); none for Custom and any other value.
std::optional<UnitChoice> UnitScale(Int32 unit);
