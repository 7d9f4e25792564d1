// The numbers of the add-on's resources and of the items in them: one name each, for the resource
// definitions, the frame, the dialogs and the export run.
#pragma once

#include "GS/Types.h"

namespace Resources {

constexpr Int16 AddOnNamesList = 32000; // the add-on's name and description
constexpr Int16 MiscTextsList = 32500;
constexpr Int16 MenuTextsList = 32510;
constexpr Int16 MenuPromptsList = 32520;
constexpr Int16 SettingsDialogId = 32505;
constexpr Int16 UpdateDialogId = 32550;
constexpr Int16 ErrorTextsList = 32501;
constexpr Int16 ElementTypeNamesList = 32502;
constexpr Int16 ProgressTextsList = 32503;
constexpr Int16 UpdateTextsList = 32504;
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

// Items of the progress texts (32503), in order: the progress window's title, then each phase's.
enum ProgressTitle : Int32 {
    ProgressWindowTitle = 1,
    ModelTexturesTitle,
    ShaderImagesTitle,
    MaterialsTitle,
    InternalShadersTitle,
    Cinema4DShadersTitle,
    ClassTitle,
    StoryTitle,
    LayerTitle,
    ElementsTitle,
    PointsTitle,
    UVWCoordinatesTitle,
    // Item 13, "Writing Normals", titles no phase.
    PolygonsTitle = 14,
    LightsTitle,
    CamerasTitle,
    BoundingBoxTitle,
    CameraSetsTitle,
    PhotometricFilesTitle,
};

// Items of the update texts (32504).
constexpr Int32 NoUpdateItem = 1;     // "No update available"
constexpr Int32 NoConnectionItem = 2; // "The connection is not available"

} // namespace Resources
