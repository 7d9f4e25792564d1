// Writes the embedded files of a stream out, so that a person can look at them.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace streamreader {

// A name for the embedded file that stays inside the folder it is written to: path separators and
// control characters become "_", and a name that is empty, "." or ".." becomes "file_<index>".
std::string SafeFileName(const std::string& name, std::size_t index);

// Writes every embedded file of the stream that ReadStream read into `folder` (made when missing)
// under its safe name, numbered "name (2).ext" when the name is taken. Never overwrites a file or
// follows a link. Gives the files written; throws std::runtime_error when one cannot be written.
std::vector<std::filesystem::path> ExtractEmbeddedFiles(const nlohmann::json& stream,
                                                        std::span<const unsigned char> bytes,
                                                        const std::filesystem::path& folder);

} // namespace streamreader
