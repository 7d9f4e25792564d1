// Basic types of the host's foundation library.
#pragma once

#include <cstddef>
#include <cstdint>

using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using GSErrCode = Int32;
using UIndex = UInt32;
using USize = UInt32;

constexpr USize MaxUSize = 0xFFFFFFFFu;
constexpr GSErrCode NoError = 0;

// Character codes of the text calls. On this platform the default code is UTF-8, and the
// code in which the export stream carries its texts (99) is UTF-8 as well.
enum GSCharCode : Int32 {
    CC_Default = 0,
    CC_UTF8 = 1,
    CC_Stream = 99,
};

namespace GS {
// Case flag of the text comparisons.
enum class CaseComparison : Int32 {
    Sensitive = 0,
    Insensitive = 1,
};
} // namespace GS
