// A file of the host's file library, written through a buffer.
//
// A failed write, flush or close is remembered: the status stays at the first error and every
// later write is refused, so that a truncated file can never pass for a complete one.
#pragma once

#include <cstring>
#include <memory>

#include "GS/OChannel.h"
#include "IO/Location.h"

namespace IO {

class File final : public GS::OChannel {
public:
    enum OnNotFound : Int32 { Fail = 0, Create = 1 };
    enum OpenMode : Int32 { ReadMode = 1, WriteEmptyMode = 2 };
    enum AccessDeniedTreatment : Int32 { Report = 1, Retry = 2 };

    static constexpr USize BufferSize = 1024 * 1024;

    explicit File(const Location& location, OnNotFound onNotFound = Fail);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() override;

    GSErrCode GetStatus() const { return status; }
    GSErrCode Open(OpenMode mode, AccessDeniedTreatment treatment = Retry);
    bool IsOpen() const { return descriptor >= 0; }
    GSErrCode Close();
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
    // Reads up to `size` bytes; `read` receives how many came. Without `read`, fewer than `size`
    // bytes is a failure (ReadFailed), so that no caller takes stale buffer bytes for file data.
    GSErrCode ReadBin(char* data, USize size, USize* read = nullptr);
    GSErrCode GetDataLength(UInt64* length) const;
    // Moves the read position of a file open for reading to `position` bytes from its start.
    GSErrCode SetPosition(UInt64 position);

private:
    GSErrCode WriteBinChecked(const char* data, USize size);
    GSErrCode WriteThrough(const char* data, std::size_t size);

    Location location;
    int descriptor = -1;
    OpenMode mode = ReadMode;
    GSErrCode status = NoError;
    std::unique_ptr<char[]> buffer;
    std::size_t buffered = 0;
};

} // namespace IO
