// The fields of one record, gathered in the stream's layout and handed to the file in one write:
// the geometry records are written millions of times, and a call per field would cost more than
// the bytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

#include "GS/OChannel.h"
#include "GS/Types.h"

class RecordBuffer {
public:
    // Starts a record of at most `bytes` bytes.
    RecordBuffer& Begin(std::size_t bytes) {
        if (storage.size() < bytes)
            storage.resize(bytes);
        used = 0;
        return *this;
    }

    RecordBuffer& Long(Int32 value) { return Little(static_cast<UInt32>(value)); }
    RecordBuffer& Double(double value) { return Little(std::bit_cast<UInt64>(value)); }

    void WriteTo(GS::OChannel& channel) const { channel.WriteBin(storage.data(), static_cast<USize>(used)); }

private:
    template <typename U> RecordBuffer& Little(U value) {
        char* at = storage.data() + used;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, sizeof(U));
        } else {
            for (std::size_t i = 0; i < sizeof(U); ++i)
                at[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
        }
        used += sizeof(U);
        return *this;
    }

    std::vector<char> storage;
    std::size_t used = 0;
};
