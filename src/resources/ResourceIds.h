// The numbers of the add-on's resources that the frame and the dialogs name.
#pragma once

#include "GS/Types.h"

namespace Resources {

constexpr Int16 AddOnNamesList = 32000; // the add-on's name and description
constexpr Int16 MiscTextsList = 32500;
constexpr Int16 MenuTextsList = 32510;
constexpr Int16 MenuPromptsList = 32520;
constexpr Int16 SettingsDialogId = 32505;
constexpr Int16 ErrorTextsList = 32501;
constexpr Int16 FinishNoticeId = 32560;
constexpr Int16 DirectNoticeId = 32570;

// Items of the miscellaneous texts (32500).
constexpr Int32 ApplicationItem = 2;        // "Application"
constexpr Int32 BrowseExecutableItem = 3;   // "Browse for CINEMA 4D Executable"
constexpr Int32 TempFolderNameItem = 4;     // "KubroTempFolder"
constexpr Int32 DefaultProjectNameItem = 5; // "ArchiCAD Model"
constexpr Int32 AlertTitleItem = 7;         // "Kubro Exporter"
constexpr Int32 UnitWarningItem = 9;

// Items of the error texts (32501).
constexpr Int32 NotExecutableItem = 1; // "Error: Cinema 4D not executable"

} // namespace Resources
