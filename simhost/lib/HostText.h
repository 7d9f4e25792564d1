// Texts of the host's records: copied into fixed buffers, cut to fit, always NUL-terminated.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "TextTypes.h"

namespace simhost {

// Copies UTF-8 text into a buffer of `size` bytes, cut at a character boundary to fit with the NUL.
void CopyText(std::string_view text, char* buffer, std::size_t size);
// Converts UTF-8 text into a UTF-16 buffer of `units` units, cut (never inside a surrogate pair) to
// fit with the NUL. A byte that starts no valid character becomes U+FFFD.
void CopyText(std::string_view text, KHChar16* buffer, std::size_t units);
// The UTF-8 form of a NUL-terminated UTF-16 text of at most `units` units.
std::string Utf8Of(const KHChar16* text, std::size_t units);

} // namespace simhost
