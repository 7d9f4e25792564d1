// What the reader knows of the embedded files when it checks the names that shader records give.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace streamreader {

class EmbeddedNames {
public:
    // The next embedded file of the TEXTURES section.
    void Add(const std::string& name);

    bool IsEmbedded(const std::string& name) const;
    // The embedded file that the writer must have put in place of a file name that a shader
    // parameter gives, when the name leaves no doubt: it equals, ignoring case, a file's name or the
    // file's name without its extension (as a parameter's file name stands for its base). Empty when
    // there is none.
    std::string MustHaveReplaced(const std::string& value) const;

private:
    // The first file of each key, among the files whose base carries no number that the writer may
    // have appended to tell repeats apart.
    using FirstFiles = std::unordered_map<std::string, std::size_t>;
    static std::size_t Find(const FirstFiles& firsts, const std::string& key);

    std::vector<std::string> names;
    std::unordered_set<std::string> nameSet;
    FirstFiles byFoldedName; // the name in ASCII lower case
    FirstFiles byFoldedBase; // the name without extension, in ASCII lower case
};

// The base that a file name in a parameter stands for: without an extension of fewer than 5 characters.
std::string ParameterFileBase(const std::string& name);

// The text with ASCII capitals made small; other bytes stay.
std::string FoldAsciiCase(std::string text);

} // namespace streamreader
