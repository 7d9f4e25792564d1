// The standard streams of the project's programs: one that the program was started without is held
// on /dev/null, and what the program wrote on standard output is checked before it ends.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace os {

// A closed standard stream is opened on /dev/null, so that no file that the program opens takes its
// number. Standard output is opened read-only: what the program writes on it fails as on the closed
// descriptor, and CheckedStandardOutput reports it.
inline void HoldClosedStandardStreams() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor)
        if (::fcntl(descriptor, F_GETFD) < 0)
            ::open("/dev/null", descriptor == STDERR_FILENO ? O_WRONLY : O_RDONLY);
}

// The program's exit status once what it wrote on standard output (through std::cout or stdio) is
// out: a success becomes a failure (1) when some of it could not be written (a full disk, a reader
// that went away, a closed descriptor), with one line on stderr that names standard output and the
// reason. Called last, when nothing more is printed.
inline int CheckedStandardOutput(const char* program, int status) {
    const bool failedBefore = std::cout.bad() || std::ferror(stdout) != 0;
    std::cout.clear();
    errno = 0;
    // What a failed write left in the buffers is written once more, so that errno tells why.
    std::cout.flush();
    const bool failedNow = std::cout.bad();
    const bool failed = std::fflush(stdout) != 0 || failedNow || failedBefore;
    int reason = errno;
    if (!failed)
        return status;
    // Nothing was left to write again: a write of no bytes still tells a full device or a descriptor
    // that cannot be written.
    if (reason == 0 && ::write(STDOUT_FILENO, "", 0) < 0)
        reason = errno;
    std::fprintf(stderr, "%s: standard output cannot be written: %s\n", program,
                 reason != 0 ? std::strerror(reason) : "a write failed");
    return status == 0 ? 1 : status;
}

} // namespace os
