// The numbers of the add-on's resources that the frame and the dialogs name.
#pragma once

#include "GS/Types.h"

namespace Resources {

constexpr Int16 AddOnNamesList = 32000; // the add-on's name and description
constexpr Int16 MiscTextsList = 32500;
constexpr Int16 MenuTextsList = 32510;
constexpr Int16 MenuPromptsList = 32520;
constexpr Int16 SettingsDialogId = 32505;

// Items of the miscellaneous texts (32500).
constexpr Int32 DefaultProjectNameItem = 5; // "ArchiCAD Model"
constexpr Int32 AlertTitleItem = 7;         // "Kubro Exporter"
constexpr Int32 UnitWarningItem = 9;

} // namespace Resources
