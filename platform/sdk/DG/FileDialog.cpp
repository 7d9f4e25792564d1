/*
 * Runs the host's file dialog from the stored title and filters and keeps the chosen path for
 * GetSelectedFile. Each Invoke starts afresh, so a cancelled or failed run leaves no selection.
 */
#include "DG/FileDialog.h"

#include <string>
#include <vector>

#include "ACAPI/HostConnection.h"
#include "DialogFunctions.h"
#include "TextTypes.h"

namespace DG {

namespace {

// A filter as the host shows it: the type's first MIME text, or its number when it has none.
std::string FilterText(FTM::TypeID typeId) {
    FTM::FileType type;
    if (FTM::FileTypeManager::GetType(typeId, &type) && type.CountMimeTypes() > 0)
        return type.GetMime(0);
    return std::to_string(typeId);
}

} // namespace

void FileDialog::AddFilter(const FTM::TypeID& typeId, ExtensionOption) {
    filters.Push(typeId);
}

bool FileDialog::Invoke() {
    selected.Clear();
    std::vector<std::string> filterTexts;
    for (UIndex i = 0; i < filters.GetSize(); ++i)
        filterTexts.push_back(FilterText(filters[i]));
    // Collected in a second loop: growing `filterTexts` can move its strings, which would
    // invalidate pointers taken earlier.
    std::vector<const char*> filterPointers;
    for (const std::string& text : filterTexts)
        filterPointers.push_back(text.c_str());
    const std::string title = GetTitle().ToCStr(0, MaxUSize, CC_UTF8).Get();
    const KHFileDialogRequest request{static_cast<int32_t>(type), title.c_str(), filterPointers.data(),
                                      static_cast<int32_t>(filterPointers.size())};
    // Filled with NULs, so a buffer the host leaves untouched is cut to an empty path below and
    // counts as not confirmed.
    std::string path(KH_PATH_SIZE, '\0');
    uint8_t confirmed = 0;
    if (ACAPI::HostCall<&KHHostFunctions::dialogs, &KHDialogFunctions::fileDialog>(
            &request, path.data(), static_cast<int32_t>(path.size()), &confirmed) != KH_NOERROR ||
        confirmed == 0)
        return false;
    path.resize(path.find('\0'));
    if (path.empty())
        return false;
    selected.Push(IO::Location(std::filesystem::path(path)));
    return true;
}

IO::Location FileDialog::GetSelectedFile(UIndex index) const {
    // An index past the end is allowed, so a caller may ask for file 0 even after a cancelled
    // dialog.
    return index < selected.GetSize() ? selected[index] : IO::Location();
}

} // namespace DG
