/*
 * Walks a text one UTF-8 character at a time, copying harmless characters and escaping the others.
 * A byte that starts no valid sequence is escaped alone, and the walk goes on at the next byte.
 */
#include "PrintableText.h"

#include <cstdio>
#include <span>

#include "Utf8.h"

namespace streamreader {

namespace {

bool ChangesDirection(uint32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

std::string Escaped(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The length of the UTF-8 sequence that starts with this byte (valid sequences only).
std::size_t SequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

std::string PrintableText(const std::string& text) {
    std::string printable;
    const auto bytes = std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char lead = bytes[i];
        // Only a fault at position 0 concerns this character. The window of 4 bytes may cut a
        // later character short, which is judged when its turn comes.
        if (InvalidUtf8At(bytes.subspan(i, std::min<std::size_t>(4, bytes.size() - i))) == 0) {
            printable += Escaped("\\x%02X", lead);
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(lead);
        // The mask keeps the payload bits of the lead byte: 0x1F for 2 bytes, 0x0F for 3 and 0x07
        // for 4.
        uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (bytes[i + k] & 0x3F);
        if (code < 0x20 || code == 0x7F)
            printable += Escaped("\\x%02X", code);
        else if ((code >= 0x80 && code < 0xA0) || ChangesDirection(code))
            printable += Escaped("\\u{%04X}", code);
        else if (code == '\\')
            printable += "\\\\";
        else
            printable.append(text, i, length);
        i += length;
    }
    return printable;
}

} // namespace streamreader
