// A text that the host hands out whole: copied into the caller's buffer as far as it fits (cut at a
// character boundary, NUL-terminated), with its full length, so that a caller can ask again with
// a buffer that holds it.
#pragma once

#include <cstdint>
#include <string_view>

#include "HostErrors.h"

namespace simhost {

KHErr ReplyText(std::string_view text, char* buffer, int32_t capacity, int32_t* length);

} // namespace simhost
