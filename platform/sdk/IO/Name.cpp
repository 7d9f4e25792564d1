#include "IO/Name.h"

namespace IO {

namespace {

// Position of the dot that starts the extension, or npos. A leading dot names a hidden file.
std::size_t ExtensionDot(const std::u16string& text) {
    const std::size_t dot = text.rfind(u'.');
    return (dot == std::u16string::npos || dot == 0) ? std::u16string::npos : dot;
}

} // namespace

GS::UniString Name::GetExtension() const {
    const std::u16string& units = text.ToUtf16();
    const std::size_t dot = ExtensionDot(units);
    return dot == std::u16string::npos ? GS::UniString() : GS::UniString(units.substr(dot + 1));
}

Name& Name::DeleteExtension() {
    const std::u16string& units = text.ToUtf16();
    const std::size_t dot = ExtensionDot(units);
    if (dot != std::u16string::npos)
        text = GS::UniString(units.substr(0, dot));
    return *this;
}

Name& Name::AppendExtension(const GS::UniString& extension) {
    text.Append(".").Append(extension);
    return *this;
}

} // namespace IO
