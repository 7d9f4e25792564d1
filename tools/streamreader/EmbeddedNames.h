// What the reader knows of the embedded files when it checks the names that shader records give.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace streamreader {

class EmbeddedNames {
public:
    // From the "textures" part of the document read so far.
    explicit EmbeddedNames(const nlohmann::json& document);

    bool IsEmbedded(const std::string& name) const;
    // The embedded file that the writer must have put in place of a file name that a shader
    // parameter gives, when the name leaves no doubt: it equals, ignoring case, a file's name or the
    // file's name without its extension (as a parameter's file name stands for its base). Empty when
    // there is none.
    std::string MustHaveReplaced(const std::string& value) const;

private:
    struct File {
        std::string name;
        std::string base;
        bool numbered; // the base may carry a number that the writer appended to tell repeats apart
    };
    std::vector<File> files;
};

// The base that a file name in a parameter stands for: without an extension of fewer than 5 characters.
std::string ParameterFileBase(const std::string& name);

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b);

} // namespace streamreader
