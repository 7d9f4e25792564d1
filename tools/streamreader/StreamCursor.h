// Reads the stream's field kinds one after the other, and says at which byte it went wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace streamreader {

class StreamError : public std::runtime_error {
public:
    StreamError(std::size_t offset, const std::string& message)
        : std::runtime_error("offset " + std::to_string(offset) + ": " + message), offset(offset) {}
    std::size_t Offset() const { return offset; }

private:
    std::size_t offset;
};

class StreamCursor {
public:
    // Reads `bytes` up to `end`; what lies after it (the trailer) is read by a cursor of its own.
    StreamCursor(std::span<const unsigned char> bytes, std::size_t end) : bytes(bytes), end(end) {}

    int32_t Long(const char* what);
    int32_t Int(const char* what) { return Long(what); }
    uint32_t ULong(const char* what);
    bool Bool(const char* what);
    double Double(const char* what);
    std::span<const unsigned char> Bytes(std::size_t count, const char* what);
    // A fixed-width text field: the text before the first NUL, the rest NUL bytes.
    std::string Fixed(std::size_t width, const char* what);
    std::string Str(const char* what);
    std::string CStr(const char* what);

    std::size_t Offset() const { return position; }
    std::size_t Remaining() const { return end - position; }
    [[noreturn]] void Fail(const std::string& message) const { throw StreamError(position, message); }
    [[noreturn]] void FailAt(std::size_t offset, const std::string& message) const {
        throw StreamError(offset, message);
    }

private:
    void Need(std::size_t count, const char* what) const;

    std::span<const unsigned char> bytes;
    std::size_t end;
    std::size_t position = 0;
};

} // namespace streamreader
