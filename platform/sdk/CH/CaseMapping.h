// Simple one-to-one case mapping of the scripts that names in building models use.
#pragma once

namespace CH {

char32_t ToUpper(char32_t code);
char32_t ToLower(char32_t code);

} // namespace CH
