// The kind of a file that is not a regular one, in words for a message.
#pragma once

#include <sys/stat.h>

namespace os {

// "a folder", "a FIFO", "a device", "a socket", or "not a regular file" for any other kind.
inline const char* FileKindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

} // namespace os
