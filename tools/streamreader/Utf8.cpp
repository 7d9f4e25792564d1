#include "Utf8.h"

namespace streamreader {

std::size_t InvalidUtf8At(std::span<const unsigned char> text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = text[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The sequence's length and the range of its second byte, which rules out overlong forms,
        // surrogates and code points past U+10FFFF (RFC 3629, table 3-7 of Unicode).
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return i;
        if (i + length > text.size() || text[i + 1] < low || text[i + 1] > high)
            return i;
        for (std::size_t k = 2; k < length; ++k)
            if (text[i + k] < 0x80 || text[i + k] > 0xBF)
                return i;
        i += length;
    }
    return text.size();
}

} // namespace streamreader
