/*
 * Copies a text into a caller's buffer and reports its full length; capacity 0 with a null buffer
 * asks for the length alone.
 */
#include "TextReply.h"

#include "HostText.h"

namespace simhost {

KHErr ReplyText(std::string_view text, char* buffer, int32_t capacity, int32_t* length) {
    if (length == nullptr || (buffer == nullptr && capacity > 0))
        return KH_ERR_BADPARS;
    if (capacity > 0)
        CopyText(text, buffer, static_cast<std::size_t>(capacity));
    *length = static_cast<int32_t>(text.size());
    return KH_NOERROR;
}

} // namespace simhost
