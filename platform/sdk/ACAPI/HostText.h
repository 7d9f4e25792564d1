// Reads a text that the host copies into a buffer of the caller's and whose full length it
// reports, asking again with a larger buffer when the first was too small.
#pragma once

#include <string>

#include "HostErrors.h"

namespace ACAPI {

// `call(buffer, capacity, &length)` answers a host error code and sets length to the text's full
// length in bytes. The text comes back in `text`, empty on a failure.
template <typename Call> KHErr ReadHostText(Call call, std::string& text) {
    std::string buffer(256, '\0');
    int32_t length = 0;
    for (;;) {
        const KHErr err = call(buffer.data(), static_cast<int32_t>(buffer.size()), &length);
        if (err != KH_NOERROR) {
            text.clear();
            return err;
        }
        if (length >= 0 && length < static_cast<int32_t>(buffer.size()))
            break;
        if (length < 0 || length == INT32_MAX) {
            text.clear();
            return KH_ERR_GENERAL;
        }
        buffer.assign(static_cast<std::size_t>(length) + 1, '\0');
    }
    buffer.resize(static_cast<std::size_t>(length));
    text = std::move(buffer);
    return KH_NOERROR;
}

} // namespace ACAPI
