// The host's GUID: sixteen bytes with a text form of 32 upper-case hexadecimal digits in groups of
// 8-4-4-4-12, the bytes in order.
#pragma once

#include <array>

#include "GS/Types.h"
#include "GS/UniString.h"

namespace GS {

class Guid {
public:
    Guid() = default; // the null GUID
    explicit Guid(const std::array<UInt8, 16>& bytes) : bytes(bytes) {}

    const std::array<UInt8, 16>& GetBytes() const { return bytes; }
    bool IsNull() const { return *this == Guid(); }

    // Characters of the text form, without braces.
    static constexpr USize TextLength = 36;

    UniString ToUniString() const;
    // Writes the text form and its NUL into text (TextLength + 1 bytes), with no Unicode round trip.
    void ToText(char* text) const;
    // Reads the text form (braces around it and lower-case digits are accepted). A text that is
    // not a GUID leaves the GUID unchanged and answers an error.
    GSErrCode ConvertFromString(const char* text);

    bool operator==(const Guid& other) const = default;

private:
    std::array<UInt8, 16> bytes{};
};

} // namespace GS
