// The element lists by type and the 3D window's projection settings.
#pragma once

#include "ACAPI/CameraParts.h"
#include "ACAPI/Database.h"
#include "GS/Array.h"

// The GUIDs of all elements of a type (of no variation), in the database's order, appended to
// `guids`.
GSErrCode ACAPI_GetElementList(Int32 typeID, GS::Array<API_Guid>* guids);

GSErrCode ACAPI_Get3DProjectionSettings(API_ProjectionSettings* settings);
