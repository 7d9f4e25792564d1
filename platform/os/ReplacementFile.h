// A new file beside its target that takes the target's place only when it is complete: until Commit
// the target stays as it was, and a file that is never committed is removed again.
#pragma once

#include <cstddef>
#include <filesystem>

namespace os {

class ReplacementFile {
public:
    // Creates a new, private file in the target's folder; IsOpen() tells whether that worked.
    explicit ReplacementFile(std::filesystem::path target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    // Appends the bytes; false when they could not all be written.
    bool Write(const char* data, std::size_t size);
    // Puts the complete file in the target's place (flushed to disk first); false leaves the target as
    // it was and removes the new file.
    bool Commit();

private:
    void Discard();

    std::filesystem::path target;
    std::filesystem::path temporary;
    int descriptor = -1;
};

} // namespace os
