// Values of a small text file of "key = value" lines, as the update check's version file holds them.
// No sections, comments or quoting: every line with an "=" is a pair, split at its first "=".
#pragma once

#include "GS/Types.h"
#include "IO/File.h"
#include "IO/Location.h"

class IniFileReader {
public:
    // Opens the file at `location` for reading (never creating it). The caller tests `status`
    // before asking for values: 0 when the file was opened and measured, else the host's error.
    explicit IniFileReader(const IO::Location& location);
    ~IniFileReader() { Close(); }
    IniFileReader(const IniFileReader&) = delete;
    IniFileReader& operator=(const IniFileReader&) = delete;

    // Closes the file when it is open and releases it; afterwards the reader holds no file.
    void Close();
    // The value of the first line whose key equals `key` (ASCII letters compared without regard to
    // case), valid until the next call; `defaultValue` itself when no line has that key.
    const char* GetValue(const char* key, const char* defaultValue);
    // True with the value in `out` (256 bytes) when a line carries `key`; false leaves `out` untouched.
    // Every search starts at the file's first byte.
    bool FindKey(const char* key, char* out);
    // The next line into `line`, without its line end: at most 255 bytes (a longer line comes as
    // pieces of 255), line ends before it skipped. 0, or the error of a failed block read.
    GSErrCode ReadLine();
    // Splits `line` at its first "=" into a key and a value (256 bytes each), both trimmed; false
    // when the line is empty or holds no "=".
    bool ParseLine(char* keyOut, char* valueOut) const;
    // Removes the blanks (0x20, not tabs) at the start and the end of `text` in place.
    static void Trim(char* text);

    static constexpr UInt32 BlockSize = 4096;
    static constexpr UInt32 LineSize = 256;

    IO::File* file = nullptr;
    UInt32 position = 0;   // bytes of the file consumed, from its start
    UInt32 dataLength = 0; // the file's length when it was opened
    char readBuffer[BlockSize];
    char line[LineSize] = {};
    char value[LineSize] = {};
    GSErrCode status = NoError;
};
