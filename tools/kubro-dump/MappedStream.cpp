/*
 * Maps a regular file read-only for the life of the object and lets go of pages that a reader has
 * passed. The constructor closes the descriptor before it returns or throws, since a mapping stays
 * valid without it.
 */
#include "MappedStream.h"

#include "FileKind.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

MappedStream::MappedStream(const std::filesystem::path& file) {
    // Non-blocking, so that a FIFO without a writer cannot hold the open.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw std::runtime_error(std::string("cannot open the file: ") + std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Saved first, because close() may change errno.
        const int error = errno;
        ::close(fd);
        throw std::runtime_error(std::string("cannot read the file: ") + std::strerror(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw std::runtime_error(std::string("not a stream file: it is ") + os::FileKindOf(status.st_mode));
    }
    size = static_cast<std::size_t>(status.st_size);
    // mmap() refuses a length of 0, so an empty file stays unmapped and Bytes() gives an empty
    // span.
    if (size > 0) {
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED) {
            const int error = errno;
            ::close(fd);
            throw std::runtime_error(std::string("cannot read the file: ") + std::strerror(error));
        }
        data = static_cast<const unsigned char*>(mapped);
        ::madvise(mapped, size, MADV_SEQUENTIAL);
    }
    ::close(fd);
}

MappedStream::~MappedStream() {
    if (data != nullptr)
        ::munmap(const_cast<unsigned char*>(data), size);
}

void MappedStream::Release(std::size_t offset) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounded down, so the page that holds `offset` is kept: with pages of 4096 bytes, 10000 gives
    // 8192.
    const std::size_t whole = offset / page * page;
    if (whole < released) // a new pass from the start
        released = 0;
    if (data != nullptr && whole > released) {
        ::madvise(const_cast<unsigned char*>(data) + released, whole - released, MADV_DONTNEED);
        released = whole;
    }
}
