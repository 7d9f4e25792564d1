// The host's Unicode text: UTF-16 inside, converted to C strings on request.
#pragma once

#include <string>
#include <string_view>

#include "GS/Types.h"

namespace GS {

class UniString {
public:
    // A converted text that owns its bytes for as long as it lives.
    class CStr {
    public:
        explicit CStr(std::string bytes) : bytes(std::move(bytes)) {}
        const char* Get() const { return bytes.c_str(); }
        operator const char*() const { return bytes.c_str(); }

    private:
        std::string bytes;
    };

    UniString() = default;
    UniString(const char* text, GSCharCode code = CC_Default);
    explicit UniString(std::u16string text) : text(std::move(text)) {}
    UniString(const char16_t* text) : text(text != nullptr ? text : u"") {}

    UniString& operator=(const char* text);
    UniString& Append(const char* text, GSCharCode code = CC_Default);
    UniString& Append(const UniString& other);

    USize GetLength() const { return static_cast<USize>(text.size()); }
    bool IsEmpty() const { return text.empty(); }
    const std::u16string& ToUtf16() const { return text; }

    // The characters from `from`, `range` of them (to the end by default), as a C string.
    // Characters that the code cannot carry are dropped.
    CStr ToCStr(UIndex from = 0, USize range = MaxUSize, GSCharCode code = CC_Default) const;

    bool operator==(const UniString& other) const = default;

private:
    std::u16string text;
};

} // namespace GS
