// Builds the bytes that a stream should hold, field by field, for exact comparisons.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class StreamBytes {
public:
    StreamBytes& Long(int32_t value) { return Little(static_cast<uint32_t>(value)); }
    StreamBytes& ULong(uint32_t value) { return Little(value); }
    StreamBytes& Bool(bool value) {
        bytes.push_back(value ? 1 : 0);
        return *this;
    }
    StreamBytes& Double(double value) { return Little(std::bit_cast<uint64_t>(value)); }
    StreamBytes& Raw(const std::string& text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    StreamBytes& Zeros(std::size_t count) {
        bytes.insert(bytes.end(), count, 0);
        return *this;
    }
    // A fixed-width text field, padded with NUL bytes.
    StreamBytes& Fixed(const std::string& text, std::size_t width) {
        return Raw(text).Zeros(width - text.size());
    }
    StreamBytes& Str(const std::string& text) { return Long(static_cast<int32_t>(text.size())).Raw(text); }
    StreamBytes& CStr(const std::string& text) {
        return Long(static_cast<int32_t>(text.size() + 1)).Raw(text).Zeros(1);
    }
    // A point triple as the stream writes it: x, z, y.
    StreamBytes& Point(double x, double y, double z) { return Double(x).Double(z).Double(y); }

    const std::vector<unsigned char>& Bytes() const { return bytes; }

private:
    template <typename U> StreamBytes& Little(U value) {
        for (std::size_t i = 0; i < sizeof(U); ++i)
            bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
        return *this;
    }
    std::vector<unsigned char> bytes;
};

} // namespace testsupport
