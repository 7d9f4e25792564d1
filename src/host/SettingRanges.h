// What the settings dialog can set: the ranges of its quality and scale edits and the entries of its
// unit pop-up. A stored value outside them comes from a damaged or hand-edited preference file.
#pragma once

#include "GS/Types.h"

namespace SettingRange {

constexpr Int32 MinTextureQuality = 10;
constexpr Int32 MaxTextureQuality = 100;
constexpr Int32 FirstUnit = 1; // Meters
constexpr Int32 LastUnit = 6;  // Custom
constexpr double MinScale = 0.0001;
constexpr double MaxScale = 1000000.0;

} // namespace SettingRange
