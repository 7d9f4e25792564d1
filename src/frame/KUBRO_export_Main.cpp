// The entry functions: describe, register, initialize and release.
#include "CH/CH.h"
#include "RS/RS.h"
#include "frame/EntryFunctions.h"
#include "frame/MenuCommands.h"
#include "frame/Registration.h"
#include "frame/Save3DHandler.h"
#include "host/EntryTableExchange.h"
#include "host/HostAdapter.h"
#include "resources/ResourceIds.h"

namespace {

// Fetches one text of the add-on's names list and hands it over as UTF-8, limited to size, which
// callers give as the size of the whole destination array.
void CopyResourceText(Int32 item, char* buffer, Int32 size) {
    GS::UniString text;
    RSGetIndString(&text, Resources::AddOnNamesList, item);
    CHTruncate(text.ToCStr(0, MaxUSize, CC_UTF8).Get(), buffer, size);
}

// The deliverable hands its entry functions to the entry table when it is loaded.
[[maybe_unused]] const bool entryFunctionsGiven = [] {
    // Runs while the namespace's constants are initialised; the returned true only gives the
    // constant a value.
    SetAddOnEntryFunctions({DescribeAddOn, RegisterAddOn, Initialize, ReleaseAddOn});
    return true;
}();

} // namespace

Int32 DescribeAddOn(KHAddOnDescription* description) {
    // A null description gives the same 1 as a filled one, so the result does not tell them apart.
    if (description == nullptr)
        return 1;
    CopyResourceText(Registration::AddOnNameItem, description->name, sizeof description->name);
    CopyResourceText(Registration::AddOnDescriptionItem, description->description,
                     sizeof description->description);
    return 1;
}

// The order matters: when the file type is refused, its code is returned and the menu is not
// registered.
GSErrCode RegisterAddOn() {
    const GSErrCode fileType =
        RegisterFileType(Registration::FileTypeRefCon, Registration::FileTypeCode, Registration::CreatorCode,
                         Registration::FileExtension, Registration::FileTypeIcon, Resources::AddOnNamesList,
                         Registration::FileTypeDescriptionItem, Registration::FileTypeMethodFlags);
    if (fileType != NoError)
        return fileType;
    return RegisterMenu(Resources::MenuTextsList, Resources::MenuPromptsList, Registration::MenuPosition,
                        Registration::MenuFlags);
}

GSErrCode Initialize() {
    // The reference constant is the one that RegisterAddOn gave the file type; it ties the handler
    // to that type, so both uses must stay equal.
    const GSErrCode saveHandler = InstallFileTypeHandler3D(Registration::FileTypeRefCon, Save3DHandler);
    if (saveHandler != NoError) {
        ReportDebug("Kubro_export:: Initialize() ACAPI_Install_FileTypeHandler3D failed\n");
        return saveHandler;
    }
    // Names the same string list as RegisterMenu, so that the handler serves the menu registered
    // there. It is reached only once the save handler is installed.
    const GSErrCode menuHandler = InstallMenuHandler(Resources::MenuTextsList, APIMenuCommand);
    if (menuHandler != NoError)
        ReportDebug("Kubro_export:: Initialize() ACAPI_Register_Menu failed\n");
    return menuHandler;
}

GSErrCode ReleaseAddOn() {
    return NoError;
}
