/*
 * Keeps the embedded file names in stream order and finds the one that a differently written name
 * stands for. Add fills a list, a set of exact names and two maps from folded text to a position
 * in the list. MustHaveReplaced tries the exact set first and then the maps, so its answer depends
 * on the files added so far.
 */
#include "EmbeddedNames.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace streamreader {

namespace {

// The dot that starts the extension; a leading dot names a hidden file, not an extension.
std::size_t ExtensionDot(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string::npos : dot;
}

// "wood_2" and "_12" end in a number; "wood2", "wood_" and "wood_2a" do not.
bool EndsInNumber(const std::string& base) {
    const std::size_t underscore = base.rfind('_');
    return underscore != std::string::npos && underscore + 1 < base.size() &&
           std::all_of(base.begin() + static_cast<std::ptrdiff_t>(underscore + 1), base.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

std::string FoldAsciiCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// "brick.jpeg" gives "brick", but "brick.targa" stays whole, as its extension has 5 characters.
std::string ParameterFileBase(const std::string& name) {
    const std::size_t dot = ExtensionDot(name);
    if (dot == std::string::npos || name.size() - dot - 1 >= 5)
        return name;
    return name.substr(0, dot);
}

void EmbeddedNames::Add(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    nameSet.insert(name);
    // A numbered name such as "wood_2.png" is found only by its exact spelling. The maps store
    // names.size() before the push below, which is the position this name is about to get, and
    // try_emplace keeps the earlier file when a key repeats.
    if (!EndsInNumber(base)) {
        byFoldedName.try_emplace(FoldAsciiCase(name), names.size());
        byFoldedBase.try_emplace(FoldAsciiCase(base), names.size());
    }
    names.push_back(name);
}

bool EmbeddedNames::IsEmbedded(const std::string& name) const {
    return nameSet.contains(name);
}

// A miss gives SIZE_MAX, so that it loses against any real position in the std::min of
// MustHaveReplaced.
std::size_t EmbeddedNames::Find(const FirstFiles& firsts, const std::string& key) {
    const auto found = firsts.find(key);
    return found == firsts.end() ? SIZE_MAX : found->second;
}

// The first file in stream order that matches in any of the three ways.
std::string EmbeddedNames::MustHaveReplaced(const std::string& value) const {
    // An exact name needs no replacement, so the answer is empty, as it is for no match. With only
    // "Brick.JPG" embedded, "brick.png" misses both whole-text lookups, but its base "brick" finds
    // that file.
    if (IsEmbedded(value))
        return {};
    const std::string folded = FoldAsciiCase(value);
    const std::size_t first = std::min({Find(byFoldedName, folded), Find(byFoldedBase, folded),
                                        Find(byFoldedBase, FoldAsciiCase(ParameterFileBase(value)))});
    return first == SIZE_MAX ? std::string() : names[first];
}

} // namespace streamreader
