/*
 * Writes a new file under a temporary name and renames it over the target once its bytes are
 * flushed. A descriptor of -1 means closed, and a non-empty temporary name means a file still to
 * be removed. Commit and Discard leave both cleared, so the destructor may run after either.
 */
#include "ReplacementFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace os {

ReplacementFile::ReplacementFile(std::filesystem::path targetPath) : target(std::move(targetPath)) {
    if (!target.has_filename())
        return;
    // A target of dir/a.txt gives dir/.a.txt.XXXXXX; sharing the folder lets the rename replace
    // the target in one step.
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor >= 0)
        temporary = pattern;
}

ReplacementFile::~ReplacementFile() {
    Discard();
}

bool ReplacementFile::Write(const char* data, std::size_t size) {
    while (size > 0 && IsOpen()) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return IsOpen();
}

bool ReplacementFile::Commit() {
    if (!IsOpen())
        return false;
    const bool flushed = ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    // Cleared before Discard can run, which would otherwise close the same number again.
    descriptor = -1;
    if (!flushed || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        Discard();
        return false;
    }
    temporary.clear();
    return true;
}

void ReplacementFile::Discard() {
    if (IsOpen())
        ::close(descriptor);
    descriptor = -1;
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    temporary.clear();
}

} // namespace os
