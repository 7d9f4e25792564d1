/*
 * Escapes the text, then writes prefix, text and newline in one call.
 */
#include "Messages.h"

#include <cstdio>

#include "Printable.h"

namespace simhost {

void PrintMessage(const std::string& text) {
    const std::string line = "kubro-host: " + Printable(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace simhost
