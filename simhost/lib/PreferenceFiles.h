// The file work of a preference write: the file that a link names, the lock that the writers of one
// file take, and a new file written whole.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

#include "FaultInjector.h"

namespace simhost {

// The file that `file` names through every level of symbolic links (`file` itself when it is no
// link); a dangling link gives the file that it names. `error` is 0 or the errno (ELOOP for a cycle).
struct LinkTarget {
    std::filesystem::path path;
    int error = 0;
};
LinkTarget ResolveLinks(std::filesystem::path file);

// An advisory lock (flock) on `lockFile`, made with `mode` when it is not there, held until the
// object goes. Waits while another writer holds it.
class FileLock {
public:
    FileLock(const std::filesystem::path& lockFile, mode_t mode);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // 0, or the errno of the open or the lock.
    int Error() const { return error; }

private:
    int descriptor = -1;
    int error = 0;
};

// A new file of its own with `mode` (whatever the umask), never one that is there already nor
// through a link, flushed to the disk. Gives 0 or the errno; a failed file is removed. The fault point
// "preferences.sync" fails the flush.
int WriteWhole(const std::filesystem::path& path, const std::string& text, mode_t mode,
               FaultInjector& faults);

} // namespace simhost
