#include "EmbeddedNames.h"

#include <algorithm>
#include <cctype>

namespace streamreader {

namespace {

// The dot that starts the extension; a leading dot names a hidden file, not an extension.
std::size_t ExtensionDot(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string::npos : dot;
}

bool EndsInNumber(const std::string& base) {
    const std::size_t underscore = base.rfind('_');
    return underscore != std::string::npos && underscore + 1 < base.size() &&
           std::all_of(base.begin() + static_cast<std::ptrdiff_t>(underscore + 1), base.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string ParameterFileBase(const std::string& name) {
    const std::size_t dot = ExtensionDot(name);
    if (dot == std::string::npos || name.size() - dot - 1 >= 5)
        return name;
    return name.substr(0, dot);
}

EmbeddedNames::EmbeddedNames(const nlohmann::json& document) {
    if (!document.contains("textures"))
        return;
    for (const auto& file : document["textures"]["files"]) {
        const std::string name = file["name"];
        const std::size_t dot = name.rfind('.');
        const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
        files.push_back({name, base, EndsInNumber(base)});
    }
}

bool EmbeddedNames::IsEmbedded(const std::string& name) const {
    return std::any_of(files.begin(), files.end(), [&](const File& file) { return file.name == name; });
}

std::string EmbeddedNames::MustHaveReplaced(const std::string& value) const {
    if (IsEmbedded(value))
        return {};
    const std::string base = ParameterFileBase(value);
    for (const File& file : files)
        if (!file.numbered &&
            (EqualIgnoringAsciiCase(file.name, value) || EqualIgnoringAsciiCase(file.base, value) ||
             EqualIgnoringAsciiCase(file.base, base)))
            return file.name;
    return {};
}

} // namespace streamreader
