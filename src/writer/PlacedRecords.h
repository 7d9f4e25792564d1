// Records that go to a known offset of the output file through a buffer of their own, while other
// sections fill the file elsewhere: the mesh sections are written side by side in one walk over the
// model, each at the offset that the sizes of the sections before it give.
#pragma once

#include <cstddef>
#include <memory>

#include "GS/Types.h"
#include "IO/File.h"
#include "writer/RecordBuffer.h"

class PlacedRecords {
public:
    static constexpr std::size_t BufferSize = 1024 * 1024;

    // Records of `sectionBytes` in all, from `offset` on. The buffer is no larger than the section:
    // the fresh pages of a buffer that a small model never fills cost more than its writes.
    PlacedRecords(IO::File& file, UInt64 offset, UInt64 sectionBytes);
    PlacedRecords(PlacedRecords&&) = default;

    // Room for a record of at most `bytes` bytes: one check per record, none per field.
    RecordFields Begin(std::size_t bytes) {
        if (capacity - used < bytes)
            MakeRoom(bytes);
        return RecordFields(buffer.get() + used);
    }
    // Keeps the record whose fields end where `fields` stands.
    void Commit(const RecordFields& fields) { used = static_cast<std::size_t>(fields.End() - buffer.get()); }

    // Writes the buffered records at their offset; a failure stays in the file's status. Bytes not
    // flushed are dropped with the object: a run that stops early leaves its file to be deleted.
    void Flush();
    // The offset at which the next record lands.
    UInt64 Position() const { return offset + used; }

private:
    void MakeRoom(std::size_t bytes);

    IO::File* file;
    UInt64 offset;        // of the buffer's first byte
    std::size_t capacity; // before the buffer, which it sizes
    std::unique_ptr<char[]> buffer;
    std::size_t used = 0;
};
