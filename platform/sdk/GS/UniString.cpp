/*
 * Converts between UTF-8 C strings and the UTF-16 text that UniString keeps. Both directions try
 * the strict converters of Utf first and fall back to a slower repair only when those refuse the
 * input. The character code arguments are ignored, as the conversion is UTF-8 throughout.
 */
#include "GS/UniString.h"

#include "GS/Utf.h"

#include <algorithm>

namespace GS {

namespace {

// Malformed input keeps the characters that decode, one replacement character for each bad byte,
// so that a host text never silently becomes empty.
std::u16string DecodeLenient(std::string_view bytes) {
    if (auto strict = Utf::Utf8ToUtf16(bytes))
        return *strict;
    std::u16string result;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t length = 1;
        // Shorter lengths are tried first, so a success holds exactly one character. For the bytes
        // 41 C3, the 41 decodes as A; C3 fails alone and has no byte after it, so it becomes
        // U+FFFD.
        while (length <= 4 && pos + length <= bytes.size()) {
            if (auto one = Utf::Utf8ToUtf16(bytes.substr(pos, length))) {
                result += *one;
                break;
            }
            ++length;
        }
        if (length > 4 || pos + length > bytes.size()) {
            result.push_back(u'\uFFFD');
            // Only the one bad byte is skipped, so decoding can resume at the very next byte.
            length = 1;
        }
        pos += length;
    }
    return result;
}

} // namespace

UniString::UniString(const char* text, GSCharCode) : text(DecodeLenient(text != nullptr ? text : "")) {}

UniString& UniString::operator=(const char* newText) {
    text = DecodeLenient(newText != nullptr ? newText : "");
    return *this;
}

UniString& UniString::Append(const char* more, GSCharCode) {
    text += DecodeLenient(more != nullptr ? more : "");
    return *this;
}

UniString& UniString::Append(const UniString& other) {
    text += other.text;
    return *this;
}

UniString::CStr UniString::ToCStr(UIndex from, USize range, GSCharCode) const {
    if (from >= text.size())
        return CStr(std::string());
    // Clamping to what is left lets the default range of MaxUSize mean "to the end".
    const std::size_t count = std::min<std::size_t>(range, text.size() - from);
    std::u16string_view part(text.data() + from, count);
    if (auto converted = Utf::Utf16ToUtf8(part))
        return CStr(std::move(*converted));
    // Drop the lone surrogates that UTF-8 cannot carry.
    std::u16string cleaned;
    // A range can cut a pair in half: the first two units of 0041 D83D DE00 end in a lone D83D,
    // which is dropped and leaves "A".
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char16_t unit = part[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < part.size() && part[i + 1] >= 0xDC00 && part[i + 1] <= 0xDFFF) {
            cleaned.push_back(unit);
            cleaned.push_back(part[++i]);
        } else if (!high && !low) {
            cleaned.push_back(unit);
        }
    }
    // Only whole pairs and ordinary units remain, so this second conversion succeeds.
    return CStr(Utf::Utf16ToUtf8(cleaned).value_or(std::string()));
}

} // namespace GS
