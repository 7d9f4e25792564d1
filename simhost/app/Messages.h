// kubro-host's lines on stderr: each whole, whatever bytes the text holds.
#pragma once

#include <string>

namespace simhost {

// "kubro-host: TEXT" with its control characters (a NUL among them) escaped.
void PrintMessage(const std::string& text);

} // namespace simhost
