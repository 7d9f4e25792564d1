// Reads a whole export stream, checks it and gives it as JSON.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "StreamCursor.h"

namespace streamreader {

// Throws StreamError with the byte offset where the stream goes wrong.
nlohmann::json ReadStream(std::span<const unsigned char> bytes);

// A few lines for a person: the header's names and every section's record count.
std::string Summary(const nlohmann::json& stream);

} // namespace streamreader
