/*
 * Keeps two sets of file types: a fixed table of built-in ones and a shared map of those added at
 * run time. A manager adds to the map through AddType, remembers the identifiers it was given and
 * removes just those when destroyed. GetType consults the table first, then the map.
 */
#include "FTM/FileType.h"

#include <array>

#include "CH/CH.h"

namespace FTM {

TypeID EXEFileType = ExecutableType;

namespace {

struct KnownType {
    TypeID id;
    std::vector<std::string> mimeTypes;
};

// The registered MIME text of each type comes first, then the older names it is also known by.
const std::array<KnownType, 8>& KnownTypes() {
    static const std::array<KnownType, 8> types = {{
        {JpegType, {"image/jpeg", "image/pjpeg"}},
        {PngType, {"image/png"}},
        {BmpType, {"image/bmp", "image/x-bmp"}},
        {GifType, {"image/gif"}},
        {TargaType, {"image/x-tga", "image/x-targa"}},
        {PhotoshopType, {"image/vnd.adobe.photoshop", "image/x-photoshop"}},
        {RadianceType, {"image/vnd.radiance"}},
        {ExecutableType, {}},
    }};
    return types;
}

// The types that living managers added, by identifier; identifiers are never given twice.
std::map<TypeID, FileType>& AddedTypes() {
    static std::map<TypeID, FileType> types;
    return types;
}

// Starts above the built-in identifiers 1 to 8, so the two sets cannot collide.
TypeID nextAddedType = 1000;

} // namespace

FileType::FileType(const char* description, const char* extension, UInt32 typeCode, UInt32 creatorCode, Int32,
                   ContentTest, const char* mimeType, bool)
    : description(description != nullptr ? description : ""),
      extension(extension != nullptr ? extension : ""), typeCode(typeCode), creatorCode(creatorCode) {
    // A null MIME text adds no entry, so CountMimeTypes gives 0 rather than counting an empty
    // text.
    if (mimeType != nullptr)
        mimeTypes.emplace_back(mimeType);
}

FileTypeManager::~FileTypeManager() {
    for (const TypeID id : ownTypes)
        AddedTypes().erase(id);
}

TypeID FileTypeManager::AddType(const FileType& type, GroupID) {
    const TypeID id = nextAddedType++;
    // The map stores a copy, so the caller's `type` need not outlive this call.
    AddedTypes().emplace(id, type);
    ownTypes.push_back(id);
    return id;
}

TypeID FileTypeManager::SearchForMime(const char* mime) {
    if (mime == nullptr)
        return UnknownType;
    // Goes through the built-in table, where older names count as much as the registered one:
    // "IMAGE/PJPEG" gives JpegType.
    for (const KnownType& type : KnownTypes())
        for (const std::string& text : type.mimeTypes)
            if (CHCompareTexts(text.c_str(), mime, GS::CaseComparison::Insensitive) == 0)
                return type.id;
    return UnknownType;
}

bool FileTypeManager::GetType(TypeID id, FileType* type) {
    for (const KnownType& known : KnownTypes())
        if (known.id == id) {
            // `type` may be null to ask only whether the identifier is known. A built-in type
            // brings just its MIME texts; its description and extension are empty and its codes 0.
            if (type != nullptr)
                *type = FileType(known.mimeTypes);
            return true;
        }
    const auto added = AddedTypes().find(id);
    if (added == AddedTypes().end())
        return false;
    if (type != nullptr)
        *type = added->second;
    return true;
}

} // namespace FTM
