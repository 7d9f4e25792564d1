/*
 * Does the file steps behind a preference write with plain POSIX calls: finding the file that a
 * chain of links ends at, holding a lock, and writing a new file down to the disk. Failures come
 * back as errno values, with 0 for success.
 */
#include "PreferenceFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace simhost {

namespace {

// The levels of links that the system itself follows before it gives ELOOP.
constexpr int MaxLinkLevels = 40;

int Sync(int descriptor, FaultInjector& faults) {
    if (faults.Check("preferences.sync") != KH_NOERROR)
        return EIO;
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

} // namespace

LinkTarget ResolveLinks(std::filesystem::path file) {
    for (int level = 0; level <= MaxLinkLevels; ++level) {
        struct stat status {};
        // A missing file is no error, so that a first write can create it.
        if (::lstat(file.c_str(), &status) != 0)
            return {file, errno == ENOENT ? 0 : errno};
        if (!S_ISLNK(status.st_mode))
            return {file, 0};
        std::error_code error;
        const std::filesystem::path named = std::filesystem::read_symlink(file, error);
        if (error)
            return {file, error.value()};
        // A link /a/b to c/d goes on as /a/c/d, while an absolute target replaces the whole path.
        // Forty links in a row still pass; one more ends in ELOOP.
        file = file.parent_path() / named;
    }
    return {file, ELOOP};
}

FileLock::FileLock(const std::filesystem::path& lockFile, mode_t mode) {
    // Read access is enough for flock: every user who may read the preference file may take it.
    descriptor = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor < 0) {
        error = errno;
        return;
    }
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error = errno;
            return;
        }
    }
}

// Closing the descriptor ends the lock. The lock file stays, as a writer already waiting on a
// removed file would not exclude one that made a new file.
FileLock::~FileLock() {
    if (descriptor >= 0)
        ::close(descriptor);
}

int WriteWhole(const std::filesystem::path& path, const std::string& text, mode_t mode,
               FaultInjector& faults) {
    // O_EXCL makes an existing name fail with EEXIST and return before the unlink below, so a file
    // made by someone else is not removed.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return errno;
    int error = ::fchmod(descriptor, mode) == 0 ? 0 : errno;
    std::size_t done = 0;
    while (error == 0 && done < text.size()) {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written > 0)
            done += static_cast<std::size_t>(written);
        else if (written < 0 && errno != EINTR)
            error = errno;
    }
    if (error == 0)
        error = Sync(descriptor, faults);
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(path.c_str());
    return error;
}

} // namespace simhost
