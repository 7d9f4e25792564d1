// The add-on's thin layer over the host: each operation makes one host call (or a short fixed
// sequence of them) and hands back the host's result. None of them throws on its own account; host
// failures come back as host error codes.
#pragma once

#include "ACAPI/Attributes.h"
#include "ACAPI/Environment.h"
#include "ACAPI/LibraryParts.h"
#include "ACAPI/Registration.h"
#include "GS/UniString.h"
#include "IO/Location.h"

// Progress window of an export. The last argument of the first two is always null.
void ProgressInit(const GS::UniString* title, Int32 phaseCount, void* reserved);
void ProgressNextPhase(const GS::UniString* title, Int32 maximum, void* reserved);
void ProgressSetValue(Int32 value);
bool ProgressIsCanceled();
void ProgressClose();

// The current window; the caller clears the record. ChangeWindow makes a window of the record's type current.
GSErrCode GetCurrentWindow(API_WindowInfo* window);
GSErrCode ChangeWindow(API_WindowInfo* window);
GSErrCode GetSpecialFolder(API_SpecFolderID* folder, IO::Location* location);
GSErrCode GetProjectInfo(API_ProjectInfo* info);

// Registration calls of the entry functions.
GSErrCode RegisterFileType(Int32 refCon, UInt32 fileType, UInt32 creator, const char* extension,
                           Int16 iconResID, Int16 descStrResID, Int16 descStrItem, Int16 methodFlags);
GSErrCode RegisterMenu(Int16 menuStrResID, Int16 promptStrResID, Int32 position, Int32 flags);
GSErrCode InstallFileTypeHandler3D(Int32 refCon, APIIO3DSaveHandlerProc* handler);
GSErrCode InstallMenuHandler(Int16 menuStrResID, APIMenuCommandProc* handler);

// Library parts. The list that GetLibPartParams gives is new; the caller frees it with
// ACAPI::DisposeParameterList.
GSErrCode GetLibPart(API_LibPart* libPart);
GSErrCode GetLibPartParams(Int32 libInd, double* a, double* b, Int32* paramCount, API_AddParType*** params);
GSErrCode SearchLibPart(API_LibPart* libPart, bool quickSearch, bool skipGDLs);
// A single text (type text, no array) of the list into a 256-byte buffer; false when there is none.
bool GetLibPartStringParam(API_AddParType** params, const char* name, char* text);
// A single number (any type but text, no array) of the list; false, with *value untouched, when there is
// none.
bool GetLibPartNumParam(API_AddParType** params, const char* name, double* value);

// Attributes. GetAttributeName gives one buffer of 256 bytes shared by every call: copy the name
// before the next call. It is empty when the host does not know the attribute.
const char* GetAttributeName(API_AttrTypeID type, const API_AttributeIndex& index);
// The index of the attribute of that type and name (cut to 255 bytes), 0 when there is none.
API_AttributeIndex& SearchAttributeIndex(API_AttributeIndex& result, API_AttrTypeID type, const char* name);
API_AttributeIndex& MakeAttributeIndex(API_AttributeIndex& holder, Int32 value);
Int32 AttributeIndexToInt(const API_AttributeIndex& holder);

// File names.
GS::UniString& GetFileExtension(GS::UniString& result, const GS::UniString& fileName);
// Cuts the name in place before its last dot; a name without a dot stays as it is.
void StripExtension(char* name);

// A modal alert with one "OK" button.
void ShowAlert(const char* title, const char* message);
// One line "text: ERROR_NAME\n" to the host's debug output, and a beep.
void PrintApiError(const char* text, GSErrCode code);
// Notes that show nowhere: formatted and dropped.
void ReportDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Opens a web address in the user's browser; always true, and never throws.
bool OpenUrl(const GS::UniString& address);
