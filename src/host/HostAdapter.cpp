// The operations of the host adapter that are plain forwards to the host.
#include "host/HostAdapter.h"

#include <cstring>

#include "ACAPI/Progress.h"
#include "CH/CH.h"
#include "IO/Name.h"

// The unnamed last pointer is accepted and dropped; nothing of it reaches the host.
void ProgressInit(const GS::UniString* title, Int32 phaseCount, void*) {
    ACAPI::InitProgressWindow(title, phaseCount);
}

void ProgressNextPhase(const GS::UniString* title, Int32 maximum, void*) {
    ACAPI::NextProgressPhase(title, maximum);
}

void ProgressSetValue(Int32 value) {
    ACAPI::SetProgressValue(value);
}

bool ProgressIsCanceled() {
    return ACAPI::IsProgressCanceled();
}

void ProgressClose() {
    ACAPI::CloseProgressWindow();
}

GSErrCode GetCurrentWindow(API_WindowInfo* window) {
    return ACAPI::GetCurrentWindow(window);
}

GSErrCode ChangeWindow(API_WindowInfo* window) {
    return ACAPI::ChangeWindow(window);
}

GSErrCode GetSpecialFolder(API_SpecFolderID* folder, IO::Location* location) {
    return ACAPI::GetSpecialFolder(folder, location);
}

GSErrCode GetProjectInfo(API_ProjectInfo* info) {
    return ACAPI::GetProjectInfo(info);
}

// The arguments go on in the same order. Several neighbours share the type Int16, so a swapped
// pair would still compile.
GSErrCode RegisterFileType(Int32 refCon, UInt32 fileType, UInt32 creator, const char* extension,
                           Int16 iconResID, Int16 descStrResID, Int16 descStrItem, Int16 methodFlags) {
    return ACAPI::RegisterFileType(refCon, fileType, creator, extension, iconResID, descStrResID, descStrItem,
                                   methodFlags);
}

GSErrCode RegisterMenu(Int16 menuStrResID, Int16 promptStrResID, Int32 position, Int32 flags) {
    return ACAPI::RegisterMenu(menuStrResID, promptStrResID, position, flags);
}

GSErrCode InstallFileTypeHandler3D(Int32 refCon, APIIO3DSaveHandlerProc* handler) {
    return ACAPI::InstallFileTypeHandler3D(refCon, handler);
}

GSErrCode InstallMenuHandler(Int16 menuStrResID, APIMenuCommandProc* handler) {
    return ACAPI::InstallMenuHandler(menuStrResID, handler);
}

GSErrCode GetLibPart(API_LibPart* libPart) {
    return ACAPI::GetLibPart(libPart);
}

GSErrCode GetLibPartParams(Int32 libInd, double* a, double* b, Int32* paramCount, API_AddParType*** params) {
    return ACAPI::GetLibPartParams(libInd, a, b, paramCount, params);
}

// The two flags are neighbouring bools; swapping them would compile without a warning and change
// the search.
GSErrCode SearchLibPart(API_LibPart* libPart, bool quickSearch, bool skipGDLs) {
    return ACAPI::SearchLibPart(libPart, quickSearch, skipGDLs);
}

// Writes into the caller's holder and returns that same object, so the call can stand inside an
// expression; the reference lives only as long as the holder. SearchAttributeIndex uses it first
// with 0, then with the index found.
API_AttributeIndex& MakeAttributeIndex(API_AttributeIndex& holder, Int32 value) {
    holder = API_AttributeIndex(value);
    return holder;
}

Int32 AttributeIndexToInt(const API_AttributeIndex& holder) {
    return holder.ToInt32();
}

// The extension is taken by a temporary IO::Name and assigned to the caller's string, which is
// also what the returned reference names.
GS::UniString& GetFileExtension(GS::UniString& result, const GS::UniString& fileName) {
    result = IO::Name(fileName).GetExtension();
    return result;
}

// Give it a bare file name: the search knows nothing of folders, so a dot in a folder name would
// count as well.
void StripExtension(char* name) {
    if (name == nullptr)
        return;
    if (const char* dot = CHSearchCharRight(".", name)) {
        // The search gives a pointer to const; its offset from the start yields a writable pointer
        // to the same dot.
        char* end = name + (dot - name);
        // Clears the whole tail and not just the dot, so no rest of the extension stays in the
        // buffer. "plan.old.txt" becomes "plan.old", and ".txt" becomes empty.
        std::memset(end, 0, std::strlen(end));
    }
}
