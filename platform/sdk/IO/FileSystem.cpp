/*
 * Wraps std::filesystem calls in their error_code forms, so that file system failures come back as
 * status codes or false instead of exceptions.
 */
#include "IO/FileSystem.h"

#include <system_error>

#include "IO/IOErrors.h"

namespace IO {

FileSystem fileSystem;

GSErrCode FileSystem::Delete(const Location& location) const {
    std::error_code error;
    // remove gives false without an error when nothing was there.
    if (!std::filesystem::remove(location.ToNativePath(), error))
        return error ? AccessDenied : FileNotFound;
    return NoError;
}

GSErrCode FileSystem::CreateFolder(const Location& location) const {
    std::error_code error;
    // A folder that already exists is no error; a missing parent is.
    std::filesystem::create_directory(location.ToNativePath(), error);
    return error ? AccessDenied : NoError;
}

bool FileSystem::Exists(const Location& location) const {
    std::error_code error;
    // An error, such as a folder that may not be searched, reads as false.
    return std::filesystem::exists(location.ToNativePath(), error);
}

bool FileSystem::IsFolder(const Location& location) const {
    std::error_code error;
    return std::filesystem::is_directory(location.ToNativePath(), error);
}

} // namespace IO
