/*
 * Turns text into native paths and back through UTF-8, and edits the path in place. Set is the one
 * step here that can leave an error in the status; appending and deleting names do not touch it.
 * The getters test their output pointer for null before they write.
 */
#include "IO/Location.h"

#include <climits>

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

GSErrCode Location::Set(const GS::UniString& pathText) {
    const std::u16string& units = pathText.ToUtf16();
    // Tested before the conversion, which reads a NUL-terminated string and would cut the path at
    // the first NUL. A refused text leaves the old path in place.
    if (units.empty() || units.find(u'\0') != std::u16string::npos) {
        status = BadLocation;
        return status;
    }
    path = PathOf(pathText);
    status = NoError;
    return status;
}

void Location::Clear() {
    path.clear();
    status = NoError;
}

bool Location::IsLegalInNativeFileSystem() const {
    // PATH_MAX counts the closing NUL and NAME_MAX does not, hence >= here and > below: with a
    // PATH_MAX of 4096, 4095 bytes still pass.
    if (!path.is_absolute() || path.native().size() >= PATH_MAX)
        return false;
    for (const std::filesystem::path& name : path)
        if (name.native().size() > NAME_MAX)
            return false;
    return true;
}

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
