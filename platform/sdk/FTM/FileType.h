// The host's file type manager: the file types it knows, each with the MIME texts it answers to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DialogFunctions.h"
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
// Programs: on this platform, files that may be executed, whatever their names.
constexpr TypeID ExecutableType = KH_FILETYPE_PROGRAM;

// The host's type of program files; UnknownType on a host that has none.
extern TypeID EXEFileType;

// A group of types; types added to a manager go into one.
using GroupID = Int32;
constexpr GroupID RootGroup = 0;

class FileType {
public:
    // Tells from a file's first bytes whether it is of the type.
    using ContentTest = bool (*)(const char* head, USize size);

    FileType() = default;
    explicit FileType(std::vector<std::string> mimeTypes) : mimeTypes(std::move(mimeTypes)) {}
    // A type of the add-on's own: its description, its extension (without dot), the two host type
    // codes, its icon, an optional content test and MIME text, and whether the user sees it. This
    // host shows no type icons, tests no content and shows every type: those three are not kept.
    FileType(const char* description, const char* extension, UInt32 typeCode, UInt32 creatorCode,
             Int32 iconId, ContentTest contentTest, const char* mimeType, bool userVisible);

    const std::string& GetDescription() const { return description; }
    const std::string& GetExtension() const { return extension; }
    UInt32 GetTypeCode() const { return typeCode; }
    UInt32 GetCreatorCode() const { return creatorCode; }

    USize CountMimeTypes() const { return static_cast<USize>(mimeTypes.size()); }
    // The MIME text at `index`, from 0; null past the last.
    const char* GetMime(UIndex index) const {
        return index < mimeTypes.size() ? mimeTypes[index].c_str() : nullptr;
    }

private:
    std::vector<std::string> mimeTypes;
    std::string description;
    std::string extension;
    UInt32 typeCode = 0;
    UInt32 creatorCode = 0;
};

// A named set of the add-on's own types, known to the host for as long as the manager lives.
class FileTypeManager {
public:
    explicit FileTypeManager(const char* name) : name(name != nullptr ? name : "") {}
    ~FileTypeManager();
    FileTypeManager(const FileTypeManager&) = delete;
    FileTypeManager& operator=(const FileTypeManager&) = delete;

    const std::string& GetName() const { return name; }
    // Makes `type` known to the host under `group` and gives its new identifier.
    TypeID AddType(const FileType& type, GroupID group = RootGroup);
    USize CountOwnTypes() const { return static_cast<USize>(ownTypes.size()); }

    // The type that answers to `mime` (compared ignoring case), or UnknownType.
    static TypeID SearchForMime(const char* mime);
    // The type of `id` into `type`, also one that a living manager added; false when the host
    // knows no such type.
    static bool GetType(TypeID id, FileType* type);

private:
    std::string name;
    std::vector<TypeID> ownTypes;
};

} // namespace FTM
