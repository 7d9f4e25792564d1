// The host's search for a file of its loaded library, which answers the library-part search when no
// library part has the name.
#pragma once

#include <string>

#include "LibraryFunctions.h"
#include "scene/LibraryFolders.h"

namespace simhost {

// By the document name, or by the file name when the document name is empty; fills the record as a
// library part of type KH_LIBPART_FILE. KH_ERR_BADNAME when the library has no such file.
KHErr SearchLibraryFile(const LibraryFolders& library, const std::string& documentName,
                        const std::string& fileName, KHLibPart* libPart);

} // namespace simhost
