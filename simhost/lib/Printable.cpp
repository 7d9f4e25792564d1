/*
 * One byte-by-byte escape serves both printing functions, which differ only in whether a newline
 * survives. Excerpt shortens and escapes nothing, so its result still has to pass through one of
 * them before it is printed.
 */
#include "Printable.h"

#include <cstdio>

namespace simhost {

namespace {

constexpr std::size_t ExcerptCharacters = 60;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string Escaped(std::string_view text, bool keepNewlines) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned code = static_cast<unsigned char>(text[at]);
        // A C1 control is U+0080 to U+009F: the lead byte 0xC2 and a second byte 0x80 to 0x9F.
        const bool c1 = code == 0xC2 && at + 1 < text.size() &&
                        static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[at + 1]) <= 0x9F;
        if (c1)
            code = static_cast<unsigned char>(text[++at]);
        if (c1 || ((code < 0x20 || code == 0x7F) && !(keepNewlines && code == '\n'))) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            shown += escaped;
        } else {
            shown += text[at];
        }
    }
    return shown;
}

} // namespace

std::string Printable(std::string_view text) {
    return Escaped(text, false);
}

std::string PrintableLines(std::string_view text) {
    return Escaped(text, true);
}

std::string Excerpt(std::string_view text) {
    std::size_t end = 0;
    // Each round takes a lead byte and its continuation bytes, so the cut never splits a UTF-8
    // character: 70 two-byte letters give the first 60, 120 bytes, and "... (140 bytes)".
    for (std::size_t characters = 0; end < text.size() && characters < ExcerptCharacters; ++characters)
        for (++end; end < text.size() && IsContinuation(text[end]); ++end) {
        }
    if (end == text.size())
        return std::string(text);
    return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size()) + " bytes)";
}

} // namespace simhost
