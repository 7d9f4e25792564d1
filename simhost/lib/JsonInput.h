// The host's own JSON input (answer scripts, the preference file): read only from a regular file,
// opened without blocking, and parsed with its nesting bounded, so that no deep value reaches the
// recursive copies and dumps of the JSON library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace simhost {

// Deeper than any answer or preference is nested, and shallow enough for the recursion of a copy.
constexpr std::size_t MaxJsonDepth = 64;

// Far larger than any answer script or preference file, and small enough to read and parse whole.
constexpr std::uint64_t MaxJsonFileBytes = 16 * 1024 * 1024;

class JsonInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a file cannot be read, without its name: "not a regular file", "cannot be read: <reason>".
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A descriptor open for reading on the file, for the caller to close; -1 when it does not exist.
// Anything but a regular file is refused before a byte is read, without blocking on a FIFO or device.
// Throws FileReadError.
int OpenRegularFile(const std::filesystem::path& file);

// The whole file; none when it does not exist. Anything but a regular file (a folder, a FIFO, a
// device) or a file larger than MaxJsonFileBytes is refused before a byte is read, and every failure
// names the file and the reason.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file);

struct ParsedJson {
    nlohmann::json value;
    // The JSON pointer of the first value nested deeper than MaxJsonDepth; every such value is left out.
    std::optional<std::string> tooDeep;
    // The pointers of all the outermost values too deep, tooDeep first; the parse cuts each short.
    std::vector<std::string> allTooDeep;
};

// Throws JsonInputError naming `source` and the byte where a text that is not JSON goes wrong; the
// whole text is JSON, a NUL byte after the value among what is refused.
ParsedJson ParseJson(std::string_view text, const std::string& source);

} // namespace simhost
