// UTF-8 and UTF-16 conversion shared by the text classes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GS::Utf {

// Strict: malformed input (bad sequences, overlong forms, lone surrogates) gives no result.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

// The length of the longest prefix of `utf8` that fits `maxBytes` without splitting a character.
std::size_t FittingPrefix(std::string_view utf8, std::size_t maxBytes);

} // namespace GS::Utf
