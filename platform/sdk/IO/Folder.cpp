#include "IO/Folder.h"

#include <cerrno>
#include <sys/stat.h>

#include "IO/IOErrors.h"

namespace IO {

Folder::Folder(const Location& location, OnNotFound onNotFound) : location(location) {
    const auto& path = location.ToNativePath();
    if (path.empty()) {
        status = BadLocation;
        return;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        status = S_ISDIR(info.st_mode) ? NoError : AccessDenied;
        return;
    }
    if (errno != ENOENT) {
        status = AccessDenied;
        return;
    }
    if (onNotFound != Create) {
        status = FileNotFound;
        return;
    }
    // Another process may make the folder between the two calls: it is there either way.
    if (::mkdir(path.c_str(), 0755) != 0 &&
        !(errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)))
        status = AccessDenied;
}

} // namespace IO
