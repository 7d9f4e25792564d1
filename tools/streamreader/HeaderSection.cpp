/*
 * Reads the header field by field and stops at the first value that does not fit the format. The
 * fixed texts, the format code, the flags and the host generation are checked, while names, unit,
 * scale and direct mode are taken as read. Each checked field notes its offset before the read, so
 * that the error points at its start.
 */
#include "Sections.h"

namespace streamreader {

namespace {

constexpr int32_t FormatCode = 20500;

// A fixed field that every stream carries alike.
std::string FixedText(StreamCursor& cursor, std::size_t width, const char* what,
                      const std::string& expected) {
    const std::size_t at = cursor.Offset();
    const std::string text = cursor.Fixed(width, what);
    if (text != expected)
        cursor.FailAt(at, std::string(what) + " \"" + text + "\" is not \"" + expected + "\"");
    return text;
}

} // namespace

nlohmann::json ParseHeader(StreamCursor& cursor, StreamState&) {
    nlohmann::json header;
    const std::size_t magicAt = cursor.Offset();
    // The field is 8 bytes wide and the text has 7 letters, so the comparison counts on Fixed to
    // leave out the padding.
    const std::string magic = cursor.Fixed(8, "magic");
    if (magic != "KBRXBIN")
        cursor.FailAt(magicAt, "not a Kubro stream: the magic is not KBRXBIN");
    header["operatingSystem"] = FixedText(cursor, 256, "operating system", "Windows");
    const std::size_t formatAt = cursor.Offset();
    const int32_t formatCode = cursor.Long("format code");
    if (formatCode != FormatCode)
        cursor.FailAt(formatAt,
                      "format code " + std::to_string(formatCode) + " is not " + std::to_string(FormatCode));
    header["formatCode"] = formatCode;
    header["exportName"] = cursor.Str("export name");
    header["projectName"] = cursor.Str("project name");
    header["version"] = FixedText(cursor, 8, "version", "2.62");
    // The first push_back turns the missing "flags" entry into an array, which ends up holding
    // three times true.
    for (int flag = 0; flag < 3; ++flag) {
        const std::size_t flagAt = cursor.Offset();
        if (!cursor.Bool("flag"))
            cursor.FailAt(flagAt, "a header flag is false; the format has them true");
        header["flags"].push_back(true);
    }
    header["exportUnit"] = cursor.Long("export unit");
    header["exportScale"] = cursor.Real("export scale");
    header["directMode"] = cursor.Bool("direct mode");
    const std::size_t generationAt = cursor.Offset();
    const int32_t generation = cursor.Long("host generation");
    // Both ends are allowed: 21 and 29 pass, 20 and 30 fail.
    if (generation < 21 || generation > 29)
        cursor.FailAt(generationAt, "host generation " + std::to_string(generation) + " is not 21 to 29");
    header["hostGeneration"] = generation;
    return header;
}

} // namespace streamreader
