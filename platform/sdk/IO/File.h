// A file of the host's file library, written through a buffer.
//
// A failed write, flush or close is remembered: the status stays at the first error and every
// later write is refused, so that a truncated file can never pass for a complete one.
//
// Written files replace their location whole: the bytes go into a new temporary file in the same
// folder, and only Commit (or Close) puts it in place of the location, once everything written so far
// has reached it and it is closed. A file destroyed before that, or whose commit fails, leaves the
// location as it was and no temporary file behind; so does a crash, where the system gives unnamed
// files (O_TMPFILE). A named temporary file is held by the host meanwhile, which removes it when a
// signal ends the host.
#pragma once

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>

#include "GS/OChannel.h"
#include "IO/Location.h"

namespace IO {

class File final : public GS::OChannel {
public:
    enum OnNotFound : Int32 { Fail = 0, Create = 1 };
    enum OpenMode : Int32 { ReadMode = 1, WriteEmptyMode = 2 };
    enum AccessDeniedTreatment : Int32 { Report = 1, Retry = 2 };

    static constexpr USize BufferSize = 1024 * 1024;

    // A location that exists and is not a regular file is refused (AccessDenied). Create makes
    // nothing yet: a missing file is made by writing it.
    explicit File(const Location& location, OnNotFound onNotFound = Fail);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() override;

    GSErrCode GetStatus() const { return status; }
    // The first failure with the path and the system's reason, then any temporary file that could not be
    // removed; empty while there is none.
    const std::string& GetFailure() const { return failure; }
    // WriteEmptyMode opens a new temporary file beside the location, which stays as it was.
    GSErrCode Open(OpenMode mode, AccessDeniedTreatment treatment = Retry);
    bool IsOpen() const { return descriptor >= 0; }
    // Written files: writes out the buffer, closes the file and puts it in place of the location. On any
    // failure the location keeps what it had and the temporary file is removed.
    GSErrCode Commit();
    // Written files commit; read files close.
    GSErrCode Close();
    // Written files: drops what was written and not committed, and the location keeps what it had.
    // False when the temporary file could not be removed; GetFailure then names it.
    bool Discard() noexcept;
    GSErrCode Flush();

    // A write that fits in the buffer is a copy: the geometry sections write millions of records.
    GSErrCode WriteBin(const char* data, USize size) override {
        if (buffer != nullptr && status == NoError && size <= BufferSize - buffered) {
            std::memcpy(buffer.get() + buffered, data, size);
            buffered += size;
            return NoError;
        }
        return WriteBinChecked(data, size);
    }
    // The offset at which the next buffered write lands.
    UInt64 GetWritePosition() const { return written + buffered; }
    // Writes `size` bytes at `offset` without moving the buffered writes' position, so that
    // sections whose offsets are known can be filled side by side; over bytes written before, the
    // buffer is flushed first.
    GSErrCode WriteAt(UInt64 offset, const char* data, USize size);
    // Writes what the buffer holds, then lets the buffered writes go on from `offset`.
    GSErrCode SeekForWrite(UInt64 offset);

    // Reads up to `size` bytes; `read` receives how many came. Without `read`, fewer than `size`
    // bytes is a failure (ReadFailed), so that no caller takes stale buffer bytes for file data.
    GSErrCode ReadBin(char* data, USize size, USize* read = nullptr);
    GSErrCode GetDataLength(UInt64* length) const;
    // Moves the read position of a file open for reading to `position` bytes from its start.
    GSErrCode SetPosition(UInt64 position);

private:
    GSErrCode WriteBinChecked(const char* data, USize size);
    GSErrCode WriteThrough(const char* data, std::size_t size);
    // All `size` bytes at `offset`, or at the descriptor's position when `offset` is negative.
    GSErrCode WriteAll(const char* data, std::size_t size, off_t offset);
    GSErrCode RecordFailure(GSErrCode code, int error, const char* what);
    GSErrCode OpenTemporary();
    GSErrCode PutInPlace();
    void NoteLeftBehind(int error) noexcept;

    bool committed = false;

    Location location;
    std::filesystem::path target; // where a written file goes: the location, its links followed
    std::string temporaryName;    // the named temporary file, empty for an unnamed one
    std::string failure;
    int descriptor = -1;
    OpenMode mode = ReadMode;
    GSErrCode status = NoError;
    std::unique_ptr<char[]> buffer;
    std::size_t buffered = 0;
    // Bytes that the buffered writes have put before the buffer's first byte.
    UInt64 written = 0;
};

} // namespace IO
