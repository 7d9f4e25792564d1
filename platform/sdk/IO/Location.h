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

    Location& AppendToLocal(const Name& name);
    GSErrCode GetLastLocalName(Name* name) const;
    Location& DeleteLastLocalName();
    GSErrCode ToPath(GS::UniString* text) const;

    const std::filesystem::path& ToNativePath() const { return path; }
    bool IsEmpty() const { return path.empty(); }

private:
    std::filesystem::path path;
};

} // namespace IO
