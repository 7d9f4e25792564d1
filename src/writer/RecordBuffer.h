// The fields of one record, gathered in the stream's layout and handed to the file in one write:
// the geometry records are written millions of times, and a call per field would cost more than
// the bytes.
//
//     RecordFields fields = record.Begin(24);
//     fields.Double(x).Double(z).Double(y);
//     record.WriteTo(*file, fields);
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>

#include "GS/Types.h"
#include "IO/File.h"

// Where the next field of a record goes. Kept by value, so that the position stays in a register
// while the fields are stored.
class RecordFields {
public:
    explicit RecordFields(char* at) : at(at) {}

    RecordFields& Long(Int32 value) { return Little(static_cast<UInt32>(value)); }
    RecordFields& Double(double value) { return Little(std::bit_cast<UInt64>(value)); }
    RecordFields& Bool(bool value) {
        *at++ = value ? 1 : 0;
        return *this;
    }
    // A CStr: the length with the terminating NUL, the bytes and the NUL.
    RecordFields& CString(const char* text, std::size_t length) {
        Long(static_cast<Int32>(length + 1));
        std::memcpy(at, text, length + 1);
        at += length + 1;
        return *this;
    }

    char* End() const { return at; }

private:
    template <typename U> RecordFields& Little(U value) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, sizeof(U));
        } else {
            for (std::size_t i = 0; i < sizeof(U); ++i)
                at[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
        }
        at += sizeof(U);
        return *this;
    }

    char* at;
};

class RecordBuffer {
public:
    // Starts a record of at most `bytes` bytes.
    RecordFields Begin(std::size_t bytes) {
        if (capacity < bytes) {
            storage = std::make_unique_for_overwrite<char[]>(bytes);
            capacity = bytes;
        }
        return RecordFields(storage.get());
    }

    // Writes the record whose fields end where `fields` stands.
    void WriteTo(IO::File& file, const RecordFields& fields) const {
        file.WriteBin(storage.get(), static_cast<USize>(fields.End() - storage.get()));
    }

private:
    std::unique_ptr<char[]> storage;
    std::size_t capacity = 0;
};
