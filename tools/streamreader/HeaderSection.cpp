#include "Sections.h"

namespace streamreader {

void ParseHeader(StreamCursor& cursor, StreamState& state) {
    nlohmann::json header;
    const std::size_t magicAt = cursor.Offset();
    const std::string magic = cursor.Fixed(8, "magic");
    if (magic != "KBRXBIN")
        cursor.FailAt(magicAt, "not a Kubro stream: the magic is not KBRXBIN");
    header["operatingSystem"] = cursor.Fixed(256, "operating system");
    header["formatCode"] = cursor.Long("format code");
    header["exportName"] = cursor.Str("export name");
    header["projectName"] = cursor.Str("project name");
    header["version"] = cursor.Fixed(8, "version");
    header["flags"] = {cursor.Bool("flag"), cursor.Bool("flag"), cursor.Bool("flag")};
    header["exportUnit"] = cursor.Long("export unit");
    header["exportScale"] = cursor.Double("export scale");
    header["directMode"] = cursor.Bool("direct mode");
    const std::size_t generationAt = cursor.Offset();
    const int32_t generation = cursor.Long("host generation");
    if (generation < 21 || generation > 29)
        cursor.FailAt(generationAt, "host generation " + std::to_string(generation) + " is not 21 to 29");
    header["hostGeneration"] = generation;
    state.document["header"] = std::move(header);
}

} // namespace streamreader
