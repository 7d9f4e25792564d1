/*
 * Looks up values in a text file of key and value lines, reading it in blocks of 4096 bytes.
 * GetValue calls FindKey, which rewinds the file and alternates ReadLine and ParseLine until a key
 * matches or the data ends. The methods share `position`, which also tells ReadLine when the next
 * block is due, so it must move in step with the file's own position. Nothing is cached between
 * searches: each one reads from the start again.
 */
#include "ui/IniFileReader.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "CH/CH.h"
#include "GS/Exceptions.h"
#include "GS/MemoryManager.h"

namespace {

bool IsLineEnd(char byte) {
    return byte == '\r' || byte == '\n' || byte == 0x17;
}

} // namespace

IniFileReader::IniFileReader(const IO::Location& location) {
    try {
        file = GS::NewObject<IO::File>(location, IO::File::Fail);
    } catch (const GS::GSException& failure) {
        status = failure.GetErrorCode();
        return;
    }
    status = file->GetStatus();
    if (status != NoError)
        return;
    file->Open(IO::File::ReadMode, IO::File::Retry);
    UInt64 length = 0;
    status = file->GetDataLength(&length);
    // Positions are 32 bits: a larger file is read up to that size.
    dataLength = static_cast<UInt32>(std::min<UInt64>(length, std::numeric_limits<UInt32>::max()));
}

void IniFileReader::Close() {
    if (file != nullptr && file->IsOpen())
        file->Close();
    GS::DeleteObject(file);
    // With the pointer cleared, a later FindKey returns false, so GetValue falls back to its
    // default.
    file = nullptr;
}

const char* IniFileReader::GetValue(const char* key, const char* defaultValue) {
    char found[LineSize];
    if (!FindKey(key, found))
        return defaultValue;
    // Copied into the member because `found` ends with this call, while the caller keeps the
    // pointer.
    std::memcpy(value, found, LineSize);
    return value;
}

bool IniFileReader::FindKey(const char* key, char* out) {
    if (file == nullptr || status != NoError)
        return false;
    // Both positions go back together; zero is a multiple of BlockSize, so the first ReadLine
    // loads the first block afresh.
    position = 0;
    file->SetPosition(0);
    if (position >= dataLength)
        return false;
    for (;;) {
        if (ReadLine() != NoError)
            return false;
        char lineKey[LineSize];
        char lineValue[LineSize];
        if (ParseLine(lineKey, lineValue) &&
            CHCompareASCII(lineKey, key, GS::CaseComparison::Insensitive) == 0) {
            std::memcpy(out, lineValue, LineSize);
            return true;
        }
        if (position >= dataLength)
            return false;
    }
}

GSErrCode IniFileReader::ReadLine() {
    UInt32 count = 0;
    line[0] = '\0';
    if (file == nullptr || position >= dataLength)
        return NoError;
    for (;;) {
        if (position % BlockSize == 0) {
            // A failed block leaves the line unused; its bytes are never looked at.
            const UInt32 blockBytes = std::min(BlockSize, dataLength - position);
            if (const GSErrCode readResult = file->ReadBin(readBuffer, blockBytes); readResult != NoError)
                return readResult;
        }
        const char byte = readBuffer[position % BlockSize];
        ++position;
        if (!IsLineEnd(byte))
            line[count++] = byte;
        // A line end counts only after at least one byte. With "a=1", CR, LF, "b=2" the first call
        // stops at the CR, and the next one passes over the LF and returns "b=2".
        if (count == LineSize - 1 || (IsLineEnd(byte) && count >= 1) || position >= dataLength)
            break;
    }
    line[count] = '\0';
    return NoError;
}

bool IniFileReader::ParseLine(char* keyOut, char* valueOut) const {
    if (line[0] == '\0')
        return false;
    const char* equals = std::strchr(line, '=');
    if (equals == nullptr)
        return false;
    const std::size_t keyLength = static_cast<std::size_t>(equals - line);
    std::memcpy(keyOut, line, keyLength);
    keyOut[keyLength] = '\0';
    Trim(keyOut);
    // Fits, as `line` holds at most 255 bytes and its terminator.
    std::strcpy(valueOut, equals + 1);
    Trim(valueOut);
    return true;
}

void IniFileReader::Trim(char* text) {
    const std::size_t length = std::strlen(text);
    std::size_t start = 0;
    while (start < length && text[start] == ' ')
        ++start;
    std::size_t end = length;
    while (end > start && text[end - 1] == ' ')
        --end;
    // The ranges may overlap, hence memmove. For a text of blanks only, start equals end and the
    // result is empty.
    std::memmove(text, text + start, end - start);
    text[end - start] = '\0';
}
