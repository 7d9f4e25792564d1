// A file or folder name: one element of a location.
#pragma once

#include "GS/UniString.h"

namespace IO {

class Name {
public:
    Name() = default;
    explicit Name(const GS::UniString& text) : text(text) {}
    explicit Name(const char* text) : text(text) {}

    // The text after the last dot, empty when there is none or when the only dot starts the name.
    GS::UniString GetExtension() const;
    bool HasExtension() const { return !GetExtension().IsEmpty(); }
    Name& DeleteExtension();
    Name& AppendExtension(const GS::UniString& extension);

    const GS::UniString& ToString() const { return text; }
    bool IsEmpty() const { return text.IsEmpty(); }
    // Names compare as the native file system does: case-sensitively.
    bool operator==(const Name& other) const = default;

private:
    GS::UniString text;
};

} // namespace IO
