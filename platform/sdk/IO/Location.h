// A place in the file system.
#pragma once

#include <filesystem>

#include "GS/UniString.h"
#include "IO/Name.h"

namespace IO {

class Location {
public:
    Location() = default;
    explicit Location(const std::filesystem::path& path) : path(path) {}
    explicit Location(const GS::UniString& pathText);

    // Takes the place that `pathText` names; BadLocation (also kept as the status) for an empty
    // text or one with a NUL character, which no native path can hold.
    GSErrCode Set(const GS::UniString& pathText);
    // Empties the location; its status becomes NoError.
    void Clear();
    // The result of the last Set, NoError for a location made any other way.
    GSErrCode GetStatus() const { return status; }
    // Whether the native file system can hold this path: absolute, every name within NAME_MAX bytes
    // and the whole within PATH_MAX. Nothing is asked of the disk.
    bool IsLegalInNativeFileSystem() const;

    Location& AppendToLocal(const Name& name);
    GSErrCode GetLastLocalName(Name* name) const;
    Location& DeleteLastLocalName();
    GSErrCode ToPath(GS::UniString* text) const;

    const std::filesystem::path& ToNativePath() const { return path; }
    bool IsEmpty() const { return path.empty(); }

private:
    std::filesystem::path path;
    GSErrCode status = NoError;
};

} // namespace IO
