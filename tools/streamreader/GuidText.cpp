/*
 * Compares a text with a pattern of the same length, where each x takes a hexadecimal digit of
 * either case and other characters stand for themselves.
 */
#include "GuidText.h"

#include <cctype>

namespace streamreader {

bool IsBracedGuid(const std::string& text) {
    static const std::string pattern = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    if (text.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (pattern[i] == 'x' ? std::isxdigit(static_cast<unsigned char>(text[i])) == 0
                              : text[i] != pattern[i])
            return false;
    return true;
}

} // namespace streamreader
