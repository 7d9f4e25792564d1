// The host's registration calls and handler installation on the add-on's side of the table.
#pragma once

#include "ACAPI/HostSaveParams.h"
#include "GS/Types.h"

// What the host calls for a 3D Save As into the add-on's file type.
using APIIO3DSaveHandlerProc = GSErrCode(const HostSaveParams* saveParams);
// What the host calls when the user chooses an item of the add-on's menu (item indices count the
// entries after the title, from 1).
struct API_MenuParams {
    Int16 menuResID = 0;
    Int32 itemIndex = 0;
};
using APIMenuCommandProc = GSErrCode(const API_MenuParams* menuParams);

namespace ACAPI {

// The description text is read from the add-on's own string list descStrResID, item descStrItem.
GSErrCode RegisterFileType(Int32 refCon, UInt32 fileType, UInt32 creator, const char* extension,
                           Int16 iconResID, Int16 descStrResID, Int16 descStrItem, Int16 methodFlags);
// The menu's texts are the add-on's string list menuStrResID, the prompts its list promptStrResID.
GSErrCode RegisterMenu(Int16 menuStrResID, Int16 promptStrResID, Int32 position, Int32 flags);
GSErrCode InstallFileTypeHandler3D(Int32 refCon, APIIO3DSaveHandlerProc* handler);
GSErrCode InstallMenuHandler(Int16 menuStrResID, APIMenuCommandProc* handler);

} // namespace ACAPI
