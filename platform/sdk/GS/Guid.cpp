#include "GS/Guid.h"

#include <string>
#include <string_view>

namespace GS {

namespace {

// The text form: 36 characters, dashes at these positions, hexadecimal digits elsewhere.
constexpr std::size_t textLength = 36;
bool IsDashPosition(std::size_t position) {
    return position == 8 || position == 13 || position == 18 || position == 23;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

UniString Guid::ToUniString() const {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    std::size_t digit = 0;
    for (std::size_t position = 0; position < textLength; ++position) {
        if (IsDashPosition(position)) {
            text += '-';
            continue;
        }
        const UInt8 byte = bytes[digit / 2];
        text += digits[digit % 2 == 0 ? byte >> 4 : byte & 0xF];
        ++digit;
    }
    return UniString(text.c_str());
}

GSErrCode Guid::ConvertFromString(const char* text) {
    if (text == nullptr)
        return -1;
    std::string_view rest(text);
    if (rest.size() == textLength + 2 && rest.front() == '{' && rest.back() == '}')
        rest = rest.substr(1, textLength);
    if (rest.size() != textLength)
        return -1;
    std::array<UInt8, 16> parsed{};
    std::size_t digit = 0;
    for (std::size_t position = 0; position < textLength; ++position) {
        if (IsDashPosition(position)) {
            if (rest[position] != '-')
                return -1;
            continue;
        }
        const int value = HexValue(rest[position]);
        if (value < 0)
            return -1;
        parsed[digit / 2] = static_cast<UInt8>(parsed[digit / 2] | (digit % 2 == 0 ? value << 4 : value));
        ++digit;
    }
    bytes = parsed;
    return NoError;
}

} // namespace GS
