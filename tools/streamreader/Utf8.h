// Whether bytes are well-formed UTF-8, as the stream's texts must be.
#pragma once

#include <cstddef>
#include <span>

namespace streamreader {

// The position of the first byte that does not belong to a well-formed UTF-8 sequence (overlong
// forms, surrogates and code points above U+10FFFF are not); text.size() when every byte does.
std::size_t InvalidUtf8At(std::span<const unsigned char> text);

} // namespace streamreader
