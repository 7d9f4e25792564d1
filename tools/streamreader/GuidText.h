// The GUIDs of the stream's records: "{" 8-4-4-4-12 hexadecimal digits "}".
#pragma once

#include <string>

namespace streamreader {

bool IsBracedGuid(const std::string& text);

} // namespace streamreader
