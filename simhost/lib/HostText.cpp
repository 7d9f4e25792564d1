/*
 * Moves text between UTF-8 strings and the fixed buffers of host records. Decode and Encode handle
 * one character at a time between UTF-8 and code points; the UTF-16 copy builds on the first and
 * Utf8Of on the second. Damaged input becomes U+FFFD in these conversions, while the byte copy
 * passes it on unchecked.
 */
#include "HostText.h"

#include <algorithm>
#include <cstring>

namespace simhost {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// One character at `pos`, or U+FFFD for a byte that starts no valid character.
char32_t Decode(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // Only one byte is passed over on a bad lead or a missing continuation, so the bytes after it
    // get their own chance: E2 82 41 gives U+FFFD twice, then "A".
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return 0xFFFD;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    // Indexed by length, this is the lowest code that needs so many bytes. It rejects overlong
    // forms: C0 80 decodes to 0, below 0x80, and becomes one U+FFFD.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    pos += length;
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0xFFFD;
    return code;
}

// For example, U+20AC takes the three-byte branch and gives E2 82 AC.
void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

void CopyText(std::string_view text, char* buffer, std::size_t size) {
    if (size == 0)
        return;
    std::size_t length = std::min(text.size(), size - 1);
    // If the first byte left out is a continuation, the cut falls inside a character, so it moves
    // back to that character's lead byte. C3 A9 in a buffer of 2 gives an empty text.
    if (length < text.size())
        while (length > 0 && IsContinuation(static_cast<unsigned char>(text[length])))
            --length;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void CopyText(std::string_view text, KHChar16* buffer, std::size_t units) {
    if (units == 0)
        return;
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t code = Decode(text, pos);
        const std::size_t needed = code >= 0x10000 ? 2 : 1;
        // One unit is kept for the NUL. Copying stops at the first character that does not fit,
        // even if a shorter one follows.
        if (written + needed > units - 1)
            break;
        if (needed == 2) {
            // U+1F600 leaves 0xF600 after the subtraction and becomes D83D DE00.
            buffer[written++] = static_cast<KHChar16>(0xD800 + ((code - 0x10000) >> 10));
            buffer[written++] = static_cast<KHChar16>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            buffer[written++] = static_cast<KHChar16>(code);
        }
    }
    buffer[written] = 0;
}

std::string Utf8Of(const KHChar16* text, std::size_t units) {
    std::string out;
    for (std::size_t i = 0; i < units && text[i] != 0; ++i) {
        char32_t code = text[i];
        // A high and a low half are joined and both consumed; a half without its partner becomes
        // U+FFFD.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (code >= 0xD800 && code <= 0xDFFF)
            code = 0xFFFD;
        Encode(code, out);
    }
    return out;
}

} // namespace simhost
