// The host's file type manager: the file types it knows, each with the MIME texts it answers to.
#pragma once

#include <string>
#include <vector>

#include "GS/Types.h"

namespace FTM {

using TypeID = Int32;

// The type of content that no known type claims.
constexpr TypeID UnknownType = 0;

// The picture types that the host reads and writes.
constexpr TypeID JpegType = 1;
constexpr TypeID PngType = 2;
constexpr TypeID BmpType = 3;
constexpr TypeID GifType = 4;
constexpr TypeID TargaType = 5;
constexpr TypeID PhotoshopType = 6;
constexpr TypeID RadianceType = 7;

class FileType {
public:
    FileType() = default;
    explicit FileType(std::vector<std::string> mimeTypes) : mimeTypes(std::move(mimeTypes)) {}

    USize CountMimeTypes() const { return static_cast<USize>(mimeTypes.size()); }
    // The MIME text at `index`, from 0; null past the last.
    const char* GetMime(UIndex index) const {
        return index < mimeTypes.size() ? mimeTypes[index].c_str() : nullptr;
    }

private:
    std::vector<std::string> mimeTypes;
};

class FileTypeManager {
public:
    // The type that answers to `mime` (compared ignoring case), or UnknownType.
    static TypeID SearchForMime(const char* mime);
    // The type of `id` into `type`; false when the host knows no such type.
    static bool GetType(TypeID id, FileType* type);
};

} // namespace FTM
