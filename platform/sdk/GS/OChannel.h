// The host's binary output channel. One fixed layout for every value: little-endian integers,
// IEEE 754 reals, a bool as one byte 0 or 1.
#pragma once

#include <bit>
#include <cstring>

#include "GS/Types.h"

namespace GS {

class OChannel {
public:
    virtual ~OChannel() = default;

    virtual GSErrCode WriteBin(const char* data, USize size) = 0;

    GSErrCode WriteLong(Int32 value) { return WriteLittleEndian(static_cast<UInt32>(value)); }
    GSErrCode WriteInt(Int32 value) { return WriteLittleEndian(static_cast<UInt32>(value)); }
    GSErrCode WriteULong(UInt32 value) { return WriteLittleEndian(value); }
    GSErrCode WriteBool(bool value) {
        const char byte = value ? 1 : 0;
        return WriteBin(&byte, 1);
    }
    GSErrCode WriteDouble(double value) { return WriteLittleEndian(std::bit_cast<UInt64>(value)); }

private:
    template <typename U>
    GSErrCode WriteLittleEndian(U value) {
        char bytes[sizeof(U)];
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(bytes, &value, sizeof(U));
        } else {
            for (std::size_t i = 0; i < sizeof(U); ++i)
                bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
        }
        return WriteBin(bytes, sizeof(U));
    }
};

} // namespace GS
