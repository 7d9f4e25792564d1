/*
 * Writes a file whole by collecting its bytes in a temporary in the target's folder and renaming
 * that over the target at Commit, so the old content stays until the new is complete. The
 * constructor settles the target, Open makes the temporary or opens the file for reading, and
 * Close commits what was written. Destroying a write file without Commit or Close discards it.
 * Opening and writing share a status that keeps the first failure and stops later work, while read
 * failures are only returned.
 */
#include "IO/File.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "ACAPI/Environment.h"
#include "IO/IOErrors.h"
#include "TemporaryName.h"

namespace IO {

namespace {

// Folds errno into the few codes that callers tell apart; a value not listed gives the code that
// suits the failed step.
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

// A bare name has no parent path: "plan.txt" gives ".", while "out/plan.txt" gives "out".
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

// No signal lands between the making of a named temporary and the host's hold on it, which the
// host's signal handlers remove.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &previous);
    }
    // A copy would restore the saved mask a second time, perhaps after another holder had blocked
    // the signals again.
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    // Puts back the earlier mask instead of unblocking everything, so signals that the thread had
    // already blocked stay blocked.
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous, nullptr); }

private:
    sigset_t previous;
};

// Makes a temporary name beside `file` that `make` can take (it answers -1 with errno EEXIST when the
// name is taken), hands it to the host to hold, and gives what `make` answered, with the name.
template <typename Make>
int CreateUniqueFile(const std::filesystem::path& file, Make make, std::string* made) {
    static std::mt19937_64 numbers{std::random_device{}()};
    const std::filesystem::path folder = FolderOf(file);
    const std::string name = file.filename().string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = (folder / os::TemporaryNameBeside(folder, name, numbers())).string();
        const SignalsHeld held;
        const int result = make(candidate.c_str());
        // Zero counts as success because `make` may answer a descriptor, as open does, or plain 0,
        // as linkat does.
        if (result >= 0) {
            *made = candidate;
            // A host that cannot hold it only loses the removal at a signal.
            ACAPI::HoldTemporaryFile(candidate.c_str(), true);
            return result;
        }
        // Only a taken name is worth another try. Any other error would meet the next name too,
        // and errno is left for the caller to report.
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

File::File(const Location& location, OnNotFound onNotFound) : location(location) {
    const auto& path = location.ToNativePath();
    if (path.empty()) {
        status = BadLocation;
        failure = "no file name";
        return;
    }
    target = path;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        // Writing replaces a file whole; a folder, device or pipe is never replaced or written through.
        if (!S_ISREG(info.st_mode)) {
            status = AccessDenied;
            failure = path.string() + ": not a regular file";
            return;
        }
        // stat followed symbolic links, so the target must be the file behind them; renaming over
        // the given path would replace the link itself. If the path cannot be resolved, it stays
        // the target as given.
        std::error_code error;
        const std::filesystem::path resolved = std::filesystem::canonical(path, error);
        if (!error)
            target = resolved;
        return;
    }
    // With Create, a failed stat is no error yet; opening the temporary shows whether the folder
    // can be written.
    if (onNotFound != Create)
        RecordFailure(ErrorOf(errno, FileNotFound), errno, "cannot be opened");
}

File::~File() {
    if (mode == WriteEmptyMode)
        Discard();
    else
        Close();
}

// Keeps only the first failure, since later ones tend to follow from it, and returns the status in
// force, which may be older than `code`. The text reads like "/tmp/a.txt: cannot be opened:
// Permission denied"; an `error` of 0 leaves out the last part.
GSErrCode File::RecordFailure(GSErrCode code, int error, const char* what) {
    if (status == NoError) {
        status = code;
        failure =
            target.string() + ": " + what + (error != 0 ? std::string(": ") + std::strerror(error) : "");
    }
    return status;
}

GSErrCode File::Open(OpenMode openMode, AccessDeniedTreatment) {
    if (status != NoError)
        return status;
    // A file that is already open keeps its mode and position, whatever mode is asked for now.
    if (IsOpen())
        return NoError;
    if (openMode == WriteEmptyMode) {
        if (OpenTemporary() != NoError)
            return status;
        mode = openMode;
        // The buffer is left uninitialised, as only its first `buffered` bytes are ever written
        // out.
        buffer = std::make_unique_for_overwrite<char[]>(BufferSize);
        return NoError;
    }
    for (;;) {
        descriptor = ::open(location.ToNativePath().c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0 || errno != EINTR)
            break;
    }
    if (descriptor < 0)
        return RecordFailure(ErrorOf(errno, AccessDenied), errno, "cannot be opened");
    mode = openMode;
    return NoError;
}

GSErrCode File::OpenTemporary() {
    // An unnamed file vanishes when its descriptor closes, so even a killed process leaves nothing
    // behind. Leaving out O_EXCL is what lets PutInPlace link it to a name later.
    descriptor = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        // These errors mean that O_TMPFILE is not available here: a kernel that does not know the
        // flag sees a folder opened for writing and answers EISDIR. Other errors would stop a
        // named file as well.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return RecordFailure(ErrorOf(errno, AccessDenied), errno, "cannot be created");
        // The file system has no unnamed files: a uniquely named one, removed unless it is put in place.
        descriptor = CreateUniqueFile(
            target,
            [](const char* name) {
                // O_EXCL makes a taken name fail with EEXIST, which CreateUniqueFile needs to move
                // on to the next name.
                return ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            },
            &temporaryName);
        if (descriptor < 0)
            return RecordFailure(ErrorOf(errno, AccessDenied), errno, "cannot be created");
    }
    // A replaced file keeps its permissions, but no set-user-id, set-group-id or sticky bit: a stream is
    // no program.
    struct stat info {};
    // A target with mode 04755 gives the new file 0755. When there is no target yet, the mode from
    // the creation, 0666 less the umask, stays.
    if (::stat(target.c_str(), &info) == 0)
        ::fchmod(descriptor, info.st_mode & 0777);
    return NoError;
}

// A negative offset writes at the descriptor's position and moves it; any other uses pwrite, which
// leaves the position alone. The loop carries on after a short write: if 4 of 10 bytes for offset
// 100 go out, the next call puts 6 at 104.
GSErrCode File::WriteAll(const char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t put =
            offset < 0 ? ::write(descriptor, data, size) : ::pwrite(descriptor, data, size, offset);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return RecordFailure(WriteFailed, errno, "cannot be written");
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

// Overwrites bytes at an offset, for example to fill in a header, without moving the position at
// which buffered writing goes on.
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
    // Buffered bytes belong to the old position, so they must go out before the descriptor moves.
    if (Flush() != NoError)
        return status;
    if (!IsOpen() || mode != WriteEmptyMode) {
        status = FileNotOpen;
        return status;
    }
    if (::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET) < 0)
        return RecordFailure(WriteFailed, errno, "cannot be written");
    // `written` follows the position in the file, so after a seek back it is not the total of
    // bytes written.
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
    // A piece that exactly fills the free room is still copied: with 10 bytes free, 10 go into the
    // buffer and 11 cause a flush first. After the flush, a piece of at least BufferSize skips the
    // buffer.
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
    // Emptied before the write, so bytes whose write failed are not sent again by a later flush.
    buffered = 0;
    return WriteThrough(buffer.get(), pending);
}

// Repeating the call is harmless: once committed it only answers the status. A failure on the way
// discards the temporary and leaves the target as it was.
GSErrCode File::Commit() {
    if (committed)
        return status;
    if (!IsOpen() || mode != WriteEmptyMode)
        return status == NoError ? FileNotOpen : status;
    if (Flush() == NoError && PutInPlace() == NoError)
        committed = true;
    else
        Discard();
    buffer.reset();
    return status;
}

GSErrCode File::Close() {
    // After a Commit the descriptor is gone, so Close just repeats that result.
    if (!IsOpen())
        return status;
    if (mode == WriteEmptyMode)
        return Commit();
    ::close(descriptor);
    descriptor = -1;
    return status;
}

GSErrCode File::PutInPlace() {
    if (temporaryName.empty()) {
        // An unnamed file gets a name beside the target first: it goes in place only once it is closed.
        const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
        // linkat follows the /proc entry to the open file itself. It never replaces an existing
        // name, so the link goes to a fresh name and the rename does the replacing.
        const auto link = [&self](const char* name) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW);
        };
        if (CreateUniqueFile(target, link, &temporaryName) < 0)
            return RecordFailure(WriteFailed, errno, "cannot be put in place");
    }
    // Network and quota file systems may report a failed write only at the close.
    const int closed = ::close(descriptor);
    // Cleared before the result is checked, because the descriptor is gone even after a failed
    // close and Discard must not close it again.
    descriptor = -1;
    if (closed != 0)
        return RecordFailure(CloseFailed, errno, "cannot be closed");
    // Both names lie in one folder, so the rename swaps the file in one step, and anyone opening
    // the target finds either the old content or the new.
    if (::rename(temporaryName.c_str(), target.c_str()) != 0)
        return RecordFailure(WriteFailed, errno, "cannot be put in place");
    ACAPI::HoldTemporaryFile(temporaryName.c_str(), false);
    temporaryName.clear();
    return NoError;
}

// Drops the temporary and answers whether none is left behind. An unnamed one goes with its
// descriptor, and one that is already missing counts as removed. After a successful commit there
// is nothing left to do here.
bool File::Discard() noexcept {
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
    buffer.reset();
    if (temporaryName.empty())
        return true;
    const bool removed = ::unlink(temporaryName.c_str()) == 0 || errno == ENOENT;
    // Saved at once, since the host call below may change errno.
    const int error = errno;
    ACAPI::HoldTemporaryFile(temporaryName.c_str(), false);
    if (!removed)
        NoteLeftBehind(error);
    temporaryName.clear();
    return removed;
}

void File::NoteLeftBehind(int error) noexcept {
    try {
        const std::string note =
            "the temporary file " + temporaryName + " is left behind: " + std::strerror(error);
        failure = failure.empty() ? note : failure + "; " + note;
    } catch (const std::bad_alloc&) { // the failure's status stays
    }
}

// A null `read` demands the full size, otherwise the count tells how much came. With 3 bytes left
// and 8 asked for, the call gives NoError and a count of 3, or ReadFailed when `read` is null.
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
    if (read == nullptr)
        return total == size ? NoError : ReadFailed;
    *read = static_cast<USize>(total);
    return NoError;
}

GSErrCode File::GetDataLength(UInt64* length) const {
    struct stat info {};
    // While writing, the descriptor is the temporary, so this measures the new content and not the
    // file it will replace.
    const int result = IsOpen() ? ::fstat(descriptor, &info) : ::stat(location.ToNativePath().c_str(), &info);
    if (length == nullptr || result != 0)
        return FileNotFound;
    *length = static_cast<UInt64>(info.st_size) + buffered;
    return NoError;
}

GSErrCode File::SetPosition(UInt64 position) {
    if (status != NoError)
        return status;
    if (!IsOpen() || mode != ReadMode)
        return FileNotOpen;
    // The range is checked before the cast, which could otherwise turn a huge position negative. A
    // position past the end is accepted, and the next read finds no bytes.
    if (position > static_cast<UInt64>(std::numeric_limits<off_t>::max()) ||
        ::lseek(descriptor, static_cast<off_t>(position), SEEK_SET) < 0)
        return ReadFailed;
    return NoError;
}

} // namespace IO
