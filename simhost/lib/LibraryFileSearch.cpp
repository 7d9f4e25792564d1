/*
 * Looks a name up in the library folders and, when a file is found, presents it to the caller as a
 * library part record.
 */
#include "LibraryFileSearch.h"

#include <cstring>
#include <iterator>

#include "HostText.h"

namespace simhost {

KHErr SearchLibraryFile(const LibraryFolders& library, const std::string& documentName,
                        const std::string& fileName, KHLibPart* libPart) {
    const std::optional<LibraryFile> file =
        documentName.empty() ? library.FindByFileName(fileName) : library.FindByDocumentName(documentName);
    if (!file)
        return KH_ERR_BADNAME;
    const std::string location = file->location.string();
    // Tested before the record is cleared, so a location that does not fit leaves the caller's
    // record as it was.
    if (location.size() >= sizeof libPart->location)
        return KH_ERR_BADNAME;
    *libPart = KHLibPart{};
    // No index is set, since the file has no number among the library parts.
    libPart->typeID = KH_LIBPART_FILE;
    CopyText(file->documentName, libPart->docu_UName, std::size(libPart->docu_UName));
    CopyText(file->fileName, libPart->file_UName, std::size(libPart->file_UName));
    std::memcpy(libPart->location, location.c_str(), location.size() + 1);
    return KH_NOERROR;
}

} // namespace simhost
