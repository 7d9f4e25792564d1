// The element lists by type and the 3D window's projection settings.
#pragma once

#include "ACAPI/CameraParts.h"
#include "ACAPI/Database.h"
#include "GS/Array.h"

// The GUIDs of all elements of a type, in the database's order, appended to `guids`.
GSErrCode ACAPI_GetElementList(const API_ElemType& type, GS::Array<API_Guid>* guids);

GSErrCode ACAPI_Get3DProjectionSettings(API_ProjectionSettings* settings);
