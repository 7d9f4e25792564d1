/*
 * Converts between UTF-8 and UTF-16 one character at a time and finds where a UTF-8 text can be
 * cut. Both converters give up at the first malformed character and return no partial result,
 * which leaves any repair to the caller. DecodeOne holds the UTF-8 validity rules, and surrogate
 * pairs are split and joined in the two converters.
 */
#include "GS/Utf.h"

namespace GS::Utf {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// Decodes one character at `pos`; returns the number of bytes it takes, 0 when malformed.
std::size_t DecodeOne(std::string_view utf8, std::size_t pos, char32_t& out) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    // The lead byte gives the length, the first payload bits and the smallest code that needs that
    // length. A continuation byte, or one from F8 up, cannot start a character.
    if (lead < 0x80u) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0u) == 0xC0u) {
        length = 2, code = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3, code = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4, code = lead & 0x07u, minimum = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > utf8.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[pos + i]);
        if (!IsContinuation(byte))
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 29 hex,
        // which is U+00E9.
        code = (code << 6) | (byte & 0x3Fu);
    }
    // The minimum rejects overlong forms: C0 80 would decode to 0, below 80 hex. Codes past
    // U+10FFFF and surrogates are refused as well.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    out = code;
    return length;
}

} // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
    std::u16string result;
    // UTF-16 never needs more units than UTF-8 has bytes, so the string does not grow again.
    result.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t code = 0;
        const std::size_t length = DecodeOne(utf8, pos, code);
        if (length == 0)
            return std::nullopt;
        pos += length;
        if (code >= 0x10000) {
            // U+1F600 leaves F600 hex: the upper ten bits are 3D and the lower ten 200, giving the
            // pair D83D DE00.
            code -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(code));
        }
    }
    return result;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16) {
    std::string result;
    result.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 1 >= utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF)
                return std::nullopt;
            // Joins the pair again: D83D DE00 gives 10000 + F400 + 200 hex, which is U+1F600. The
            // low unit is consumed here, so the index must step past it.
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return std::nullopt;
        }
        if (code < 0x80) {
            result.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (code >> 6)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (code >> 12)));
            result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (code >> 18)));
            result.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return result;
}

std::size_t FittingPrefix(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes)
        return utf8.size();
    std::size_t end = maxBytes;
    // The byte at end is the first one left out; if it is a continuation byte, the cut would split
    // a character. For 61 C3 A9 and a limit of 2, A9 moves end back to 1, and C3 stops it there.
    // The text is expected to be well-formed.
    while (end > 0 && IsContinuation(static_cast<unsigned char>(utf8[end])))
        --end;
    return end;
}

} // namespace GS::Utf
