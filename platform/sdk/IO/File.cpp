#include "IO/File.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "IO/IOErrors.h"

namespace IO {

namespace {

GSErrCode ErrorOf(int error, GSErrCode fallback) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return AccessDenied;
    default:
        return fallback;
    }
}

} // namespace

File::File(const Location& location, OnNotFound onNotFound) : location(location) {
    const auto& path = location.ToNativePath();
    if (path.empty()) {
        status = BadLocation;
        return;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            status = AccessDenied;
        return;
    }
    if (onNotFound != Create) {
        status = ErrorOf(errno, FileNotFound);
        return;
    }
    const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (created < 0) {
        status = ErrorOf(errno, AccessDenied);
        return;
    }
    ::close(created);
}

File::~File() {
    if (IsOpen())
        Close();
}

GSErrCode File::Open(OpenMode openMode, AccessDeniedTreatment) {
    if (status != NoError)
        return status;
    if (IsOpen())
        return NoError;
    const int flags = openMode == WriteEmptyMode ? (O_WRONLY | O_TRUNC) : O_RDONLY;
    for (;;) {
        descriptor = ::open(location.ToNativePath().c_str(), flags | O_CLOEXEC);
        if (descriptor >= 0 || errno != EINTR)
            break;
    }
    if (descriptor < 0) {
        status = ErrorOf(errno, AccessDenied);
        return status;
    }
    mode = openMode;
    if (mode == WriteEmptyMode)
        buffer = std::make_unique_for_overwrite<char[]>(BufferSize);
    return NoError;
}

GSErrCode File::WriteAll(const char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t put =
            offset < 0 ? ::write(descriptor, data, size) : ::pwrite(descriptor, data, size, offset);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            status = WriteFailed;
            return status;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
        if (offset >= 0)
            offset += put;
    }
    return NoError;
}

GSErrCode File::WriteThrough(const char* data, std::size_t size) {
    if (WriteAll(data, size, -1) == NoError)
        written += size;
    return status;
}

GSErrCode File::WriteAt(UInt64 offset, const char* data, USize size) {
    if (status != NoError)
        return status;
    if (!IsOpen() || mode != WriteEmptyMode) {
        status = FileNotOpen;
        return status;
    }
    // Bytes still in the buffer would land later and cover these.
    if (offset < GetWritePosition() && Flush() != NoError)
        return status;
    return WriteAll(data, size, static_cast<off_t>(offset));
}

GSErrCode File::SeekForWrite(UInt64 offset) {
    if (Flush() != NoError)
        return status;
    if (!IsOpen() || mode != WriteEmptyMode) {
        status = FileNotOpen;
        return status;
    }
    if (::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET) < 0) {
        status = WriteFailed;
        return status;
    }
    written = offset;
    return NoError;
}

GSErrCode File::WriteBinChecked(const char* data, USize size) {
    if (status != NoError)
        return status;
    if (!IsOpen() || mode != WriteEmptyMode) {
        status = FileNotOpen;
        return status;
    }
    if (buffered + size > BufferSize) {
        if (Flush() != NoError)
            return status;
        if (size >= BufferSize)
            return WriteThrough(data, size);
    }
    std::memcpy(buffer.get() + buffered, data, size);
    buffered += size;
    return NoError;
}

GSErrCode File::Flush() {
    if (status != NoError || buffered == 0)
        return status;
    const std::size_t pending = buffered;
    buffered = 0;
    return WriteThrough(buffer.get(), pending);
}

GSErrCode File::Close() {
    if (!IsOpen())
        return status;
    Flush();
    if (::close(descriptor) != 0 && status == NoError)
        status = CloseFailed;
    descriptor = -1;
    buffer.reset();
    return status;
}

GSErrCode File::ReadBin(char* data, USize size, USize* read) {
    if (read != nullptr)
        *read = 0;
    if (status != NoError)
        return status;
    if (!IsOpen() || mode != ReadMode)
        return FileNotOpen;
    std::size_t total = 0;
    while (total < size) {
        const ssize_t got = ::read(descriptor, data + total, size - total);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return ReadFailed;
        }
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    if (read != nullptr)
        *read = static_cast<USize>(total);
    return NoError;
}

GSErrCode File::GetDataLength(UInt64* length) const {
    struct stat info {};
    if (length == nullptr || ::stat(location.ToNativePath().c_str(), &info) != 0)
        return FileNotFound;
    *length = static_cast<UInt64>(info.st_size) + buffered;
    return NoError;
}

} // namespace IO
