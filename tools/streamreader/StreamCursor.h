// Reads the stream's field kinds one after the other, and says at which byte it went wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace streamreader {

class StreamError : public std::runtime_error {
public:
    StreamError(std::size_t offset, const std::string& message)
        : std::runtime_error("offset " + std::to_string(offset) + ": " + message), offset(offset) {}
    std::size_t Offset() const { return offset; }

private:
    std::size_t offset;
};

// A real that is no finite number: not refused (the writer writes the infinities that a division by
// 0 gives), but told to the reader's user.
struct NonFiniteValue {
    std::size_t offset;
    std::string what;
    std::string value; // "NaN", "Infinity" or "-Infinity"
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
    // A Double as JSON: a finite number as a number, any other as the text "NaN", "Infinity" or
    // "-Infinity" (JSON has no such numbers), noted in NonFinite().
    nlohmann::json Real(const char* what);
    // Reads `count` Doubles that nobody keeps, noting those that are no finite number.
    void SkipReals(std::size_t count, const char* what);
    std::span<const unsigned char> Bytes(std::size_t count, const char* what);
    // A fixed-width text field: UTF-8 before the first NUL, the rest NUL bytes.
    std::string Fixed(std::size_t width, const char* what);
    // UTF-8 without NUL.
    std::string Str(const char* what);
    // Any bytes but NUL (the writer passes the host's C texts on unconverted), then one NUL.
    std::string CStr(const char* what);

    // The first MaxNotedNonFinite non-finite reals read, and how many there were in all.
    static constexpr std::size_t MaxNotedNonFinite = 100;
    const std::vector<NonFiniteValue>& NonFinite() const { return nonFinite; }
    std::size_t NonFiniteCount() const { return nonFiniteCount; }

    // Calls `read` with the offset reached after every `every` bytes read, so that a caller can let go
    // of the memory of the bytes before it (they must stay readable).
    void TellProgress(std::function<void(std::size_t)> read, std::size_t every);

    std::size_t Offset() const { return position; }
    std::size_t Remaining() const { return end - position; }
    [[noreturn]] void Fail(const std::string& message) const { throw StreamError(position, message); }
    [[noreturn]] void FailAt(std::size_t offset, const std::string& message) const {
        throw StreamError(offset, message);
    }

private:
    void Need(std::size_t count, const char* what);
    void NoteNonFinite(std::size_t at, double value, const char* what);
    void CheckUtf8(std::size_t start, std::span<const unsigned char> text, const char* what) const;

    std::span<const unsigned char> bytes;
    std::size_t end;
    std::size_t position = 0;
    std::vector<NonFiniteValue> nonFinite;
    std::size_t nonFiniteCount = 0;
    std::function<void(std::size_t)> progress;
    std::size_t progressEvery = 0;
    std::size_t nextProgress = SIZE_MAX;
};

} // namespace streamreader
