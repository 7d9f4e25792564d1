/*
 * Decodes the stream's fields from a byte span, moving one position forward as it goes. Each read
 * passes through Need, which reports progress and refuses to go past the end, so position never
 * exceeds end and Remaining() cannot wrap. The numbers are built on ULong and Double, the texts on
 * a length or width followed by Bytes. Errors carry the offset of the offending byte or of the
 * field's start, which is why several methods save the position before reading.
 */
#include "StreamCursor.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "Utf8.h"

namespace streamreader {

namespace {

const char* TextOf(double nonFinite) {
    return std::isnan(nonFinite) ? "NaN" : nonFinite > 0 ? "Infinity" : "-Infinity";
}

} // namespace

void StreamCursor::TellProgress(std::function<void(std::size_t)> read, std::size_t every) {
    // A copied cursor takes the callback and its threshold along, so a trial read on a copy can
    // report offsets that the original later reports again.
    progress = std::move(read);
    progressEvery = every;
    nextProgress = position + every;
}

void StreamCursor::Need(std::size_t count, const char* what) {
    // Without a callback nextProgress stays SIZE_MAX, so the empty function is not called. The
    // offset told is where this read starts, and one long read gives one call however many
    // intervals it spans.
    if (position >= nextProgress) {
        progress(position);
        nextProgress = position + progressEvery;
    }
    // Compared with what is left, not as position + count, which could overflow for a huge count.
    if (count > Remaining())
        Fail(std::string(what) + ": needs " + std::to_string(count) + " bytes, " +
             std::to_string(Remaining()) + " left before the trailer");
}

int32_t StreamCursor::Long(const char* what) {
    return static_cast<int32_t>(ULong(what));
}

uint32_t StreamCursor::ULong(const char* what) {
    Need(4, what);
    uint32_t value = 0;
    // Least significant byte first, whatever the machine's own order: 2C 01 00 00 gives 0x12C,
    // 300. Through Long, FF FF FF FF gives -1.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes[position + i]) << (8 * i);
    position += 4;
    return value;
}

bool StreamCursor::Bool(const char* what) {
    Need(1, what);
    const unsigned char byte = bytes[position];
    // Checked before the position moves, so that Fail names the flag's own byte.
    if (byte > 1)
        Fail(std::string(what) + ": a flag must be 0 or 1, not " + std::to_string(byte));
    ++position;
    return byte == 1;
}

double StreamCursor::Double(const char* what) {
    Need(8, what);
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value |= static_cast<uint64_t>(bytes[position + i]) << (8 * i);
    position += 8;
    return std::bit_cast<double>(value);
}

nlohmann::json StreamCursor::Real(const char* what) {
    const std::size_t at = position;
    const double value = Double(what);
    if (std::isfinite(value))
        return value;
    NoteNonFinite(at, value, what);
    return TextOf(value);
}

void StreamCursor::SkipReals(std::size_t count, const char* what) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = position;
        const double value = Double(what);
        if (!std::isfinite(value))
            NoteNonFinite(at, value, what);
    }
}

void StreamCursor::NoteNonFinite(std::size_t at, double value, const char* what) {
    // The count goes up for each value, but only the first 100 are stored: the 101st is counted
    // and not listed.
    if (nonFiniteCount++ < MaxNotedNonFinite)
        nonFinite.push_back({at, what, TextOf(value)});
}

std::span<const unsigned char> StreamCursor::Bytes(std::size_t count, const char* what) {
    Need(count, what);
    // A view into the caller's bytes, not a copy; it is valid only as long as they are.
    const auto part = bytes.subspan(position, count);
    position += count;
    return part;
}

std::string StreamCursor::Fixed(std::size_t width, const char* what) {
    const std::size_t start = position;
    const auto field = Bytes(width, what);
    std::size_t length = 0;
    // A text may fill the whole width, with no NUL at all. The field takes up its full width
    // either way.
    while (length < width && field[length] != 0)
        ++length;
    for (std::size_t i = length; i < width; ++i)
        if (field[i] != 0)
            FailAt(start + i, std::string(what) + ": bytes after the text must be NUL");
    CheckUtf8(start, field.first(length), what);
    return std::string(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(length));
}

std::string StreamCursor::Str(const char* what) {
    const std::size_t start = position;
    const int32_t length = Int(what);
    // Must come before the cast below, which would turn -1 into the largest size_t. Length 0 is
    // valid and gives an empty text.
    if (length < 0)
        FailAt(start, std::string(what) + ": negative text length " + std::to_string(length));
    const auto text = Bytes(static_cast<std::size_t>(length), what);
    const auto nul = std::find(text.begin(), text.end(), 0);
    if (nul != text.end())
        FailAt(start + 4 + static_cast<std::size_t>(nul - text.begin()),
               std::string(what) + ": a NUL byte in a text");
    // The text starts after the 4 length bytes, so offsets within it are counted from start + 4.
    CheckUtf8(start + 4, text, what);
    return std::string(text.begin(), text.end());
}

std::string StreamCursor::CStr(const char* what) {
    const std::size_t start = position;
    const int32_t length = Int(what);
    // The length includes the NUL: "ab" is stored with length 3. At least one byte is also what
    // text.back() below needs.
    if (length < 1)
        FailAt(start,
               std::string(what) + ": a C text holds at least its NUL, length " + std::to_string(length));
    const auto text = Bytes(static_cast<std::size_t>(length), what);
    if (text.back() != 0)
        FailAt(position - 1, std::string(what) + ": a C text must end in NUL");
    // The search leaves out the last byte, so finding nothing gives text.end() - 1, the closing
    // NUL itself.
    const auto nul = std::find(text.begin(), text.end() - 1, 0);
    if (nul != text.end() - 1)
        FailAt(start + 4 + static_cast<std::size_t>(nul - text.begin()),
               std::string(what) + ": a NUL byte before the end of a C text");
    return std::string(text.begin(), text.end() - 1);
}

void StreamCursor::CheckUtf8(std::size_t start, std::span<const unsigned char> text, const char* what) const {
    const std::size_t bad = InvalidUtf8At(text);
    if (bad != text.size())
        FailAt(start + bad, std::string(what) + ": the text is not UTF-8");
}

} // namespace streamreader
