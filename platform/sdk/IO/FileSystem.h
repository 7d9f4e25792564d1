// Operations on whole files and folders.
#pragma once

#include "IO/Location.h"

namespace IO {

class FileSystem {
public:
    GSErrCode Delete(const Location& location) const;
    GSErrCode CreateFolder(const Location& location) const;
    bool Exists(const Location& location) const;
    bool IsFolder(const Location& location) const;
};

extern FileSystem fileSystem;

} // namespace IO
