// Any file either gives values and lines through IniFileReader or reports an error; nothing else
// may happen, however long its lines or odd its bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "IO/Location.h"
#include "ui/IniFileReader.h"

namespace {

// The reader reads files: each input is written to one of this process's own.
const std::string& InputFile() {
    static const std::string path = "/tmp/kubro-fuzz-version-" + std::to_string(::getpid()) + ".ini";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(InputFile().c_str(), "wb");
    if (out == nullptr)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    IniFileReader reader{IO::Location(InputFile())};
    if (reader.status != NoError)
        return 0;
    (void)reader.GetValue("version", "UNKNOWN");
    (void)reader.GetValue("downloadWin", "UNKNOWN");
    char value[IniFileReader::LineSize];
    (void)reader.FindKey("date", value);
    char key[IniFileReader::LineSize];
    while (reader.position < reader.dataLength && reader.ReadLine() == NoError)
        (void)reader.ParseLine(key, value);
    reader.Close();
    return 0;
}
