#include "IO/Location.h"

#include "IO/IOErrors.h"

namespace IO {

namespace {

std::filesystem::path PathOf(const GS::UniString& text) {
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(text.ToCStr().Get())));
}

GS::UniString TextOf(const std::filesystem::path& path) {
    const std::u8string bytes = path.u8string();
    return GS::UniString(std::string(bytes.begin(), bytes.end()).c_str());
}

} // namespace

Location::Location(const GS::UniString& pathText) : path(PathOf(pathText)) {}

Location& Location::AppendToLocal(const Name& name) {
    path /= PathOf(name.ToString());
    return *this;
}

GSErrCode Location::GetLastLocalName(Name* name) const {
    if (name == nullptr || !path.has_filename())
        return BadLocation;
    *name = Name(TextOf(path.filename()));
    return NoError;
}

Location& Location::DeleteLastLocalName() {
    path = path.parent_path();
    return *this;
}

GSErrCode Location::ToPath(GS::UniString* text) const {
    if (text == nullptr)
        return BadLocation;
    *text = TextOf(path);
    return NoError;
}

} // namespace IO
