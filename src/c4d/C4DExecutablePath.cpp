/*
 * Finds the executable's path in two stages: the remembered preference is tested first, and the
 * file dialog opens when that test fails. A path picked in the dialog goes into the preferences
 * before it goes into the object, so the fields hold a path that was either read from there or
 * stored there. Removing the preference key does not touch the fields of existing objects.
 */
#include "c4d/C4DExecutablePath.h"

#include "DG/FileDialog.h"
#include "IO/File.h"
#include "RS/RS.h"
#include "host/PreferenceRoot.h"
#include "resources/ResourceIds.h"

namespace {

constexpr const char* PathValue = "C4D Path";

constexpr UInt32 HostTypeCode = 0x47534143; // 'GSAC'
constexpr UInt32 ApplicationCode = 0x00415050;

// The remembered path's location when it is usable: readable, a legal native path, an existing file.
bool AcceptRemembered(const PreferenceRoot& root, GS::UniString& pathText, IO::Location& location) {
    // The tests run from cheap to costly, and each needs the one before: text, then a location
    // made from it, then a legal path, then the file itself.
    if (root->ReadText(PreferenceKey, PathValue, &pathText, GS::UniString(), 0) != NoError)
        return false;
    if (location.Set(pathText) != NoError || location.GetStatus() != NoError)
        return false;
    if (!location.IsLegalInNativeFileSystem())
        return false;
    // Opening the file is the test for its existence; nothing is read from it.
    const IO::File file(location, IO::File::Fail);
    return file.GetStatus() == NoError;
}

} // namespace

C4DExecutablePath::C4DExecutablePath() {
    location.Clear();
}

bool C4DExecutablePath::Obtain() {
    const PreferenceRoot root;
    GS::UniString remembered;
    IO::Location rememberedLocation;
    // Locals take the remembered values, because a path that fails a later test has already been
    // written to them and must not reach the fields.
    if (AcceptRemembered(root, remembered, rememberedLocation)) {
        location = rememberedLocation;
        pathText = remembered;
        return true;
    }
    IO::Location chosen;
    if (!BrowseForExecutable(chosen))
        return false;
    GS::UniString chosenText;
    // Both steps that can fail come before the fields are assigned; this is what leaves the object
    // unchanged on failure.
    if (chosen.ToPath(&chosenText) != NoError ||
        root->WriteText(PreferenceKey, PathValue, chosenText) != NoError)
        return false;
    location = chosen;
    pathText = chosenText;
    return true;
}

FTM::TypeID ExecutableFilterType(FTM::FileTypeManager& manager, const FTM::FileType& ownType) {
    // The manager gains a type only in the fallback, so it must be the one that the dialog's
    // filter is meant for.
    if (FTM::EXEFileType != FTM::UnknownType)
        return FTM::EXEFileType;
    return manager.AddType(ownType, FTM::RootGroup);
}

bool C4DExecutablePath::BrowseForExecutable(IO::Location& chosen) {
    // Zero-filled, so that each is an empty text if nothing is written to it.
    char application[256] = {};
    char title[256] = {};
    RSGetIndString_ParamAdapter(application, sizeof application, Resources::MiscTextsList,
                                Resources::ApplicationItem);
    RSGetIndString_ParamAdapter(title, sizeof title, Resources::MiscTextsList,
                                Resources::BrowseExecutableItem);

    FTM::FileTypeManager manager(application);
    const FTM::FileType ownType(application, "exe", HostTypeCode, ApplicationCode, 0, nullptr, nullptr, true);
    DG::FileDialog dialog(DG::FileDialog::OpenFile);
    dialog.AddFilter(ExecutableFilterType(manager, ownType), DG::FileDialog::DisplayExtension);
    dialog.SetTitle(GS::UniString(title));
    if (!dialog.Invoke())
        return false;
    chosen = dialog.GetSelectedFile(0);
    return true;
}

bool C4DExecutablePath::RemovePreferences() {
    const PreferenceRoot root;
    return root->DeleteKey(PreferenceKey) == NoError;
}
