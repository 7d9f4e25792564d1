// The host's library parts and their parameter lists on the add-on's side of the table.
#pragma once

#include "GS/Types.h"
#include "LibraryFunctions.h"

// The host's record of one library part: index, type, document and file name, location.
using API_LibPart = KHLibPart;
constexpr Int32 APILib_FileTypeID = KH_LIBPART_FILE;

// One parameter of a parameter list. A list is a host memory handle (BM) holding consecutive
// records; their number is the handle's size divided by sizeof(API_AddParType).
using API_AddParType = KHParameter;
using API_AddParID = Int32;
constexpr API_AddParID APIParT_CString = KH_PARAMTYPE_TEXT;

namespace ACAPI {

GSErrCode GetLibPart(API_LibPart* libPart);
// Finds a part by the document name set in the record, or by its file name when the document name
// is empty. The two flags are the host's and change nothing here.
GSErrCode SearchLibPart(API_LibPart* libPart, bool quickSearch = false, bool skipGDLs = false);
// The part's a and b sizes, its parameter count and a new parameter list, which the caller frees with
// DisposeParameterList. On failure *params stays null.
GSErrCode GetLibPartParams(Int32 libInd, double* a, double* b, Int32* paramCount, API_AddParType*** params);
void DisposeParameterList(API_AddParType*** params);

} // namespace ACAPI
