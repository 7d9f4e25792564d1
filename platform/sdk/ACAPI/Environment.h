// The host's windows, special folders, project information and main window on the add-on's side.
#pragma once

#include "EnvironmentFunctions.h"
#include "GS/Types.h"
#include "IO/Location.h"

using API_WindowTypeID = Int32;
constexpr API_WindowTypeID APIWind_FloorPlanID = KH_WINDOW_FLOORPLAN;
constexpr API_WindowTypeID APIWind_3DModelID = KH_WINDOW_3D;

// The host's record of one window; typeID is its first field.
using API_WindowInfo = KHWindowInfo;

using API_SpecFolderID = Int32;
constexpr API_SpecFolderID API_TemporaryFolderInLocalProfile = KH_FOLDER_TEMPORARY;
constexpr API_SpecFolderID API_ApplicationFolder = KH_FOLDER_APPLICATION;

// The host's project information: whether the project has a file, and its locations as native paths
// (empty when there is none).
using API_ProjectInfo = KHProjectInfo;

namespace ACAPI {

GSErrCode GetCurrentWindow(API_WindowInfo* window);
GSErrCode ChangeWindow(const API_WindowInfo* window);
GSErrCode GetSpecialFolder(const API_SpecFolderID* folder, IO::Location* location);
GSErrCode GetProjectInfo(API_ProjectInfo* info);
// The host's main window, null when it gives none.
void* GetMainWindow();
// Tells the host of a named temporary file that this add-on made (held) or has since renamed or
// removed, so that the host removes it when a signal ends the host first.
GSErrCode HoldTemporaryFile(const char* path, bool held);

} // namespace ACAPI
