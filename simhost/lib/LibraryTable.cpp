// The library calls of the host table.
#include <algorithm>
#include <cstring>

#include "HostLibrary.h"
#include "HostText.h"
#include "LibraryFileSearch.h"
#include "ParameterRecords.h"
#include "ServiceTables.h"

namespace simhost {

namespace {

// Part number `index` (from 1), none when the library has no such part.
const SceneLibraryPart* PartOf(HostLibrary& library, int32_t index) {
    const auto& parts = library.GetScene().attributes.libraryParts;
    // An index of 0 has to be caught here, because it would pass the size test and wrap around in
    // the subtraction below.
    if (index < 1 || static_cast<std::size_t>(index) > parts.size())
        return nullptr;
    return &parts[static_cast<std::size_t>(index) - 1];
}

// Fills the record of a part; false when its location does not fit the record.
bool Fill(const SceneLibraryPart& part, int32_t index, KHLibPart* record) {
    const std::string location = part.location.string();
    // The record is cleared only after this test, so when Fill returns false the caller still has
    // its old contents.
    if (location.size() >= sizeof record->location)
        return false;
    *record = KHLibPart{};
    record->index = index;
    record->typeID = part.typeID;
    CopyText(part.documentName, record->docu_UName, std::size(record->docu_UName));
    CopyText(part.fileName, record->file_UName, std::size(record->file_UName));
    std::memcpy(record->location, location.c_str(), location.size() + 1);
    return true;
}

// The name as the host hands it out: cut to the record's name field.
std::string HandedOutName(const std::string& name) {
    // The text goes to UTF-16 and back, so a name that is too long loses the same tail as it does
    // in a record. A search with a name taken from a record therefore still finds its part.
    KHChar16 buffer[KH_LIBPART_NAME_LENGTH + 1];
    CopyText(name, buffer, std::size(buffer));
    return Utf8Of(buffer, std::size(buffer));
}

// The record serves as both question and answer: its index chooses the part, and the rest is then
// overwritten.
KHErr GetLibPart(KHHost* host, KHLibPart* libPart) {
    HostLibrary& library = HostLibrary::Of(host);
    if (libPart == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("library.getLibPart"))
        return fault;
    const SceneLibraryPart* part = PartOf(library, libPart->index);
    if (part == nullptr)
        return KH_ERR_BADINDEX;
    // The index is passed by value, so it survives the clearing of the record that it came from.
    return Fill(*part, libPart->index, libPart) ? KH_NOERROR : KH_ERR_GENERAL;
}

KHErr SearchLibPart(KHHost* host, KHLibPart* libPart) {
    HostLibrary& library = HostLibrary::Of(host);
    if (libPart == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("library.searchLibPart"))
        return fault;
    // Both names are copied out first, because filling the record overwrites the fields they come
    // from.
    const std::string documentName = Utf8Of(libPart->docu_UName, std::size(libPart->docu_UName));
    const std::string fileName = Utf8Of(libPart->file_UName, std::size(libPart->file_UName));
    if (documentName.empty() && fileName.empty())
        return KH_ERR_BADNAME;
    const auto& parts = library.GetScene().attributes.libraryParts;
    // A typeID of 0 accepts parts of any type. The document name decides whenever it is given, and
    // the file name is then ignored. With several matches the first part wins.
    const auto found = std::find_if(parts.begin(), parts.end(), [&](const SceneLibraryPart& part) {
        if (libPart->typeID != 0 && part.typeID != libPart->typeID)
            return false;
        return documentName.empty() ? HandedOutName(part.fileName) == fileName
                                    : HandedOutName(part.documentName) == documentName;
    });
    if (found == parts.end()) {
        // Loaded files count only as KH_LIBPART_FILE, so the search goes on to them when the
        // caller asked for that type or for none.
        if (libPart->typeID != 0 && libPart->typeID != KH_LIBPART_FILE)
            return KH_ERR_BADNAME;
        const LibraryFolders& folders = library.GetScene().attributes.libraryFolders;
        return SearchLibraryFile(folders, documentName, fileName, libPart);
    }
    // Parts count from 1 for the caller: a match at offset 2 is part 3, the number that GetLibPart
    // takes.
    const auto index = static_cast<int32_t>(found - parts.begin()) + 1;
    return Fill(*found, index, libPart) ? KH_NOERROR : KH_ERR_GENERAL;
}

// A null records pointer is accepted as long as the capacity is 0. The values a and b are written
// before the parameters are copied, so they are set even when CopyParameters returns an error.
KHErr GetLibPartParams(KHHost* host, int32_t index, double* a, double* b, KHParameter* records,
                       int32_t capacity, int32_t* count) {
    HostLibrary& library = HostLibrary::Of(host);
    if (a == nullptr || b == nullptr || count == nullptr || capacity < 0 ||
        (records == nullptr && capacity > 0))
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("library.getLibPartParams"))
        return fault;
    const SceneLibraryPart* part = PartOf(library, index);
    if (part == nullptr)
        return KH_ERR_BADINDEX;
    *a = part->a;
    *b = part->b;
    return CopyParameters(part->parameters, records, capacity, count);
}

// Filled by position: the entries must keep the order of the struct's fields.
const KHLibraryFunctions table = {
    sizeof(KHLibraryFunctions),
    GetLibPart,
    SearchLibPart,
    GetLibPartParams,
};

} // namespace

const KHLibraryFunctions* LibraryTable() {
    return &table;
}

} // namespace simhost
