// Texts from a stream made safe to print on a terminal.
#pragma once

#include <string>

namespace streamreader {

// The text with control characters (C0, DEL, C1) and the characters that change the direction of
// the text that follows (bidirectional embeddings, overrides, isolates and marks) written as \xNN or
// \u{NNNN}, and a backslash as \\, so that a name cannot move the cursor, recolour the terminal or
// show itself in another order than it has. Bytes that are not UTF-8 are written as \xNN.
std::string PrintableText(const std::string& text);

} // namespace streamreader
