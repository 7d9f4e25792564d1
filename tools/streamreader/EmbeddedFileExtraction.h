// Writes the embedded files of a stream out, so that a person can look at them.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace streamreader {

// A name for the embedded file that stays inside the folder it is written to: path separators and
// control characters become "_", a name that is empty, "." or ".." becomes "file_<index>", and a
// name over 255 bytes is cut at a character boundary before its extension.
std::string SafeFileName(const std::string& name, std::size_t index);

struct Extraction {
    struct Failure {
        std::string name;
        std::string reason;
    };
    std::vector<std::filesystem::path> written;
    std::vector<Failure> failed;
};

// Writes every embedded file of a stream into `folder` (made when missing) under its safe name,
// numbered "name (2).ext" (the base shortened to fit) when the name is taken. Never overwrites a
// file or follows a link. A file that cannot be written or closed is removed and noted with the
// system's reason, and the rest are written all the same. `stream` needs the "textures" section that
// ReadStream gives. Throws std::runtime_error only when the folder cannot be opened.
Extraction ExtractEmbeddedFiles(const nlohmann::json& stream, std::span<const unsigned char> bytes,
                                const std::filesystem::path& folder);

} // namespace streamreader
