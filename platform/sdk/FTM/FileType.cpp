#include "FTM/FileType.h"

#include <array>

#include "CH/CH.h"

namespace FTM {

namespace {

struct KnownType {
    TypeID id;
    std::vector<std::string> mimeTypes;
};

// The registered MIME text of each type comes first, then the older names it is also known by.
const std::array<KnownType, 7>& KnownTypes() {
    static const std::array<KnownType, 7> types = {{
        {JpegType, {"image/jpeg", "image/pjpeg"}},
        {PngType, {"image/png"}},
        {BmpType, {"image/bmp", "image/x-bmp"}},
        {GifType, {"image/gif"}},
        {TargaType, {"image/x-tga", "image/x-targa"}},
        {PhotoshopType, {"image/vnd.adobe.photoshop", "image/x-photoshop"}},
        {RadianceType, {"image/vnd.radiance"}},
    }};
    return types;
}

} // namespace

TypeID FileTypeManager::SearchForMime(const char* mime) {
    if (mime == nullptr)
        return UnknownType;
    for (const KnownType& type : KnownTypes())
        for (const std::string& text : type.mimeTypes)
            if (CHCompareTexts(text.c_str(), mime, GS::CaseComparison::Insensitive) == 0)
                return type.id;
    return UnknownType;
}

bool FileTypeManager::GetType(TypeID id, FileType* type) {
    for (const KnownType& known : KnownTypes())
        if (known.id == id) {
            if (type != nullptr)
                *type = FileType(known.mimeTypes);
            return true;
        }
    return false;
}

} // namespace FTM
