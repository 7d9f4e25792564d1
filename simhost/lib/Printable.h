// Texts from outside (files, the network, the add-on, the command line) made safe to print on a
// terminal: no control character reaches it raw, so that a text cannot move the cursor, clear the
// screen or retitle the window.
#pragma once

#include <string>
#include <string_view>

namespace simhost {

// The text as one line that prints whole: control characters (C0 with NUL, DEL, and C1 as UTF-8
// U+0080 to U+009F) as \u00XX.
std::string Printable(std::string_view text);

// The same, but its newlines kept: a text of several lines prints as those lines.
std::string PrintableLines(std::string_view text);

// A value for a message: the text whole when short, else its first characters, "..." and its length.
std::string Excerpt(std::string_view text);

} // namespace simhost
