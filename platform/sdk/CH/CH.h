// The host's C-string text calls. Texts are NUL-terminated UTF-8 (character code 0); a length
// of -1 means the whole text up to its NUL.
#pragma once

#include "GS/Types.h"

// Copies `source` into `destination`, cut at a character boundary to fit `destinationSize` bytes with
// the terminating NUL. Returns the number of bytes copied before the NUL.
Int32 CHTruncate(const char* source, char* destination, Int32 destinationSize, GSCharCode code = CC_Default);

// 0 when equal, negative or positive by the first differing character otherwise.
Int32 CHCompareTexts(const char* first, const char* second, GS::CaseComparison comparison,
                     GSCharCode code = CC_Default);

// Compares byte by byte; with Insensitive, the ASCII letters A to Z equal a to z and no other byte
// changes. 0 when equal, negative or positive by the first differing byte otherwise.
Int32 CHCompareASCII(const char* first, const char* second, GS::CaseComparison comparison);

// The last occurrence of the character `character` (one UTF-8 character) in the text, or null.
const char* CHSearchCharRight(const char* character, const char* text, Int32 length = -1,
                              GSCharCode code = CC_Default);

// The first occurrence of `part` in the text, or null.
const char* CHSearchSubstring(const char* part, const char* text, Int32 length = -1,
                              GS::CaseComparison comparison = GS::CaseComparison::Sensitive,
                              GSCharCode code = CC_Default);

// Upper-cases the text in place. A character whose capital needs more bytes stays as it is.
void CHtoUpper(char* text, Int32 length = -1, GSCharCode code = CC_Default);

// Converts a text in `code` to UTF-16 in `destination` of `destinationBytes` bytes, cut at a
// character boundary and NUL-terminated. Returns the UTF-16 units written before the NUL; 0 when the
// text cannot be converted or is empty.
Int32 CHANSI2Unicode(const char* source, Int32 sourceLength, char16_t* destination, Int32 destinationBytes,
                     GSCharCode code = CC_Default);

// Converts UTF-16 text into `code` in `destination` of `destinationSize` bytes, cut at a character
// boundary and NUL-terminated. Returns the bytes written before the NUL; 0 when the text cannot be
// converted or is empty.
Int32 CHUnicode2ANSI(const char16_t* source, Int32 sourceLength, char* destination, Int32 destinationSize,
                     GSCharCode code = CC_Default, bool stopAtNul = true);
