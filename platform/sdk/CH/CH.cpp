/*
 * Compares, searches, shortens and converts UTF-8 text held in plain character buffers. Inputs are
 * first bounded by TextOf, and character-wise work goes through NextCharacter, which passes
 * malformed bytes on as marked values instead of failing. CHtoUpper turns those values back into
 * the same bytes with AppendUtf8. Functions that fill a buffer count without the terminator in
 * their result but reserve room for it. The character code arguments are ignored.
 */
#include "CH/CH.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "CH/CaseMapping.h"
#include "GS/Utf.h"

namespace {

// A negative length means up to the terminator. Otherwise length is an upper limit in bytes, and
// an earlier terminator still ends the text; null gives an empty text.
std::string_view TextOf(const char* text, Int32 length) {
    if (text == nullptr)
        return {};
    return length < 0 ? std::string_view(text)
                      : std::string_view(text, ::strnlen(text, static_cast<std::size_t>(length)));
}

// One character at `pos`; a byte that starts no valid character stands for itself.
char32_t NextCharacter(std::string_view text, std::size_t& pos) {
    // Tries 1 to 4 bytes and takes the first length that converts. For the bytes C3 A9, one byte
    // alone is invalid, so the second round yields U+00E9 and moves pos by 2.
    for (std::size_t length = 1; length <= 4 && pos + length <= text.size(); ++length) {
        if (auto one = GS::Utf::Utf8ToUtf16(text.substr(pos, length))) {
            pos += length;
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            if (one->size() == 2)
                return 0x10000 + ((char32_t((*one)[0]) - 0xD800) << 10) + (char32_t((*one)[1]) - 0xDC00);
            return (*one)[0];
        }
    }
    // Bit 31 lies above all Unicode values, so a stray byte FF becomes 0x800000FF and cannot be
    // mistaken for U+00FF. Moving on by one byte keeps the callers' loops from stalling.
    return static_cast<unsigned char>(text[pos++]) | 0x80000000u;
}

std::size_t Utf8Length(char32_t code) {
    if (code & 0x80000000u)
        return 1;
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

void AppendUtf8(std::string& out, char32_t code) {
    // A marked value is written back as its one original byte.
    if (code & 0x80000000u) {
        out.push_back(static_cast<char>(code & 0xFF));
        return;
    }
    std::u16string units;
    if (code >= 0x10000) {
        // The reverse of the joining in NextCharacter: 0x1F600 less 0x10000 is 0xF600, whose upper
        // bits give D83D and lower ten bits DE00.
        units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
        units.push_back(static_cast<char16_t>(code));
    }
    out += GS::Utf::Utf16ToUtf8(units).value_or(std::string());
}

} // namespace

Int32 CHTruncate(const char* source, char* destination, Int32 destinationSize, GSCharCode) {
    if (destination == nullptr || destinationSize <= 0)
        return 0;
    const std::string_view text = TextOf(source, -1);
    // One byte is held back for the terminator, so a destination of 8 bytes takes at most 7 bytes
    // of text.
    const std::size_t length = GS::Utf::FittingPrefix(text, static_cast<std::size_t>(destinationSize - 1));
    // memmove allows source and destination to overlap, as when a text is shortened in place.
    std::memmove(destination, text.data(), length);
    destination[length] = '\0';
    return static_cast<Int32>(length);
}

Int32 CHCompareTexts(const char* first, const char* second, GS::CaseComparison comparison, GSCharCode) {
    const std::string_view a = TextOf(first, -1);
    const std::string_view b = TextOf(second, -1);
    // Separate positions, because characters that match without regard to case may take different
    // numbers of bytes.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t x = NextCharacter(a, i);
        char32_t y = NextCharacter(b, j);
        if (comparison == GS::CaseComparison::Insensitive) {
            x = CH::ToLower(x);
            y = CH::ToLower(y);
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    // One text is the beginning of the other, and the shorter sorts first: "ab" against "abc"
    // gives -1.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

Int32 CHCompareASCII(const char* first, const char* second, GS::CaseComparison comparison) {
    const auto fold = [comparison](char byte) {
        // Unsigned, so that bytes from 0x80 up sort after ASCII whether or not char is signed.
        // Only A to Z fold: 'B' (66) becomes 98, equal to 'b'.
        const auto value = static_cast<unsigned char>(byte);
        if (comparison == GS::CaseComparison::Insensitive && value >= 'A' && value <= 'Z')
            return value + ('a' - 'A');
        return static_cast<int>(value);
    };
    const std::string_view a = TextOf(first, -1);
    const std::string_view b = TextOf(second, -1);
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (const int difference = fold(a[i]) - fold(b[i]); difference != 0)
            return difference < 0 ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

const char* CHSearchCharRight(const char* character, const char* text, Int32 length, GSCharCode) {
    const std::string_view wanted = TextOf(character, -1);
    const std::string_view haystack = TextOf(text, length);
    // An empty search text would otherwise match at the very end.
    if (wanted.empty())
        return nullptr;
    // Searches for the whole byte sequence, so a character of several bytes is found as one unit.
    // The result points into the caller's text.
    const std::size_t at = haystack.rfind(wanted);
    return at == std::string_view::npos ? nullptr : text + at;
}

const char* CHSearchSubstring(const char* part, const char* text, Int32 length, GS::CaseComparison comparison,
                              GSCharCode) {
    const std::string_view wanted = TextOf(part, -1);
    const std::string_view haystack = TextOf(text, length);
    if (comparison == GS::CaseComparison::Sensitive) {
        // An empty part is found at position 0, so the result is then text itself.
        const std::size_t at = haystack.find(wanted);
        return at == std::string_view::npos ? nullptr : text + at;
    }
    // Each window has as many bytes as part, so a match always has the same byte length. Adding on
    // the left avoids an unsigned subtraction that would wrap when part is longer than the text.
    for (std::size_t start = 0; start + wanted.size() <= haystack.size(); ++start) {
        // CHCompareTexts expects terminated texts, hence the copy of the window.
        const std::string candidate(haystack.substr(start, wanted.size()));
        if (CHCompareTexts(candidate.c_str(), std::string(wanted).c_str(), comparison) == 0)
            return text + start;
    }
    return nullptr;
}

void CHtoUpper(char* text, Int32 length, GSCharCode) {
    if (text == nullptr)
        return;
    const std::string_view source = TextOf(text, length);
    std::string upper;
    upper.reserve(source.size());
    for (std::size_t pos = 0; pos < source.size();) {
        const char32_t code = NextCharacter(source, pos);
        const char32_t capital = (code & 0x80000000u) ? code : CH::ToUpper(code);
        AppendUtf8(upper, Utf8Length(capital) == Utf8Length(code) ? capital : code);
    }
    // Writes back as many bytes as were read; a terminator after them is not touched.
    std::memcpy(text, upper.data(), upper.size());
}

Int32 CHANSI2Unicode(const char* source, Int32 sourceLength, char16_t* destination, Int32 destinationBytes,
                     GSCharCode) {
    // The size is given in bytes, the capacity in UTF-16 units: 20 bytes hold 10 units, that is 9
    // of text and the terminator.
    const auto capacity = static_cast<std::size_t>(destinationBytes) / sizeof(char16_t);
    if (destination == nullptr || capacity == 0)
        return 0;
    const auto converted = GS::Utf::Utf8ToUtf16(TextOf(source, sourceLength));
    if (!converted)
        return 0;
    std::size_t count = std::min(converted->size(), capacity - 1);
    // With capacity 4 and the units a, b, D83D, DE00, count starts at 3 and would end on D83D, so
    // it drops to 2.
    if (count > 0 && count < converted->size() && (*converted)[count - 1] >= 0xD800 &&
        (*converted)[count - 1] <= 0xDBFF)
        --count; // never split a surrogate pair
    std::memcpy(destination, converted->data(), count * sizeof(char16_t));
    destination[count] = u'\0';
    return static_cast<Int32>(count);
}

Int32 CHUnicode2ANSI(const char16_t* source, Int32 sourceLength, char* destination, Int32 destinationSize,
                     GSCharCode, bool stopAtNul) {
    if (source == nullptr || destination == nullptr || destinationSize <= 0)
        return 0;
    std::u16string_view units;
    // Only a given length with stopAtNul off takes zero units in as part of the text.
    if (sourceLength < 0 || stopAtNul) {
        std::size_t n = 0;
        // The length is tested before the unit is read, so the scan never looks past sourceLength.
        while ((sourceLength < 0 || n < static_cast<std::size_t>(sourceLength)) && source[n] != u'\0')
            ++n;
        units = std::u16string_view(source, n);
    } else {
        units = std::u16string_view(source, static_cast<std::size_t>(sourceLength));
    }
    const auto converted = GS::Utf::Utf16ToUtf8(units);
    if (!converted)
        return 0;
    // The limit applies to the converted bytes, since one UTF-16 unit can need up to three of them
    // in UTF-8.
    const std::size_t length =
        GS::Utf::FittingPrefix(*converted, static_cast<std::size_t>(destinationSize - 1));
    std::memcpy(destination, converted->data(), length);
    destination[length] = '\0';
    return static_cast<Int32>(length);
}
