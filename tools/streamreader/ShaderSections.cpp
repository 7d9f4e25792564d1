/*
 * Parses the two per-material shader sections into JSON, failing at the byte where a record breaks
 * a rule. Both take their record counts from the trailer, held in StreamState, and first check
 * them against the materials type that ParseShadersRGB stored. Texture names are checked against
 * state.embedded, which ParseTextures fills, so that section must be read before these. Either
 * parser may also run on copies of cursor and state while ParseShadersRGB tries out a head; a
 * StreamError there only means that the head does not fit.
 */
#include "EmbeddedNames.h"
#include "Sections.h"

namespace streamreader {

namespace {

constexpr const char* ShaderImageKey = "C4D_SHIMAGE_FILE";

nlohmann::json ReadTexturePart(StreamCursor& cursor, const EmbeddedNames& embedded) {
    nlohmann::json texture;
    // Kept before the read, because Str moves the cursor past the text and the error should point
    // at the field's start.
    const std::size_t fileAt = cursor.Offset();
    const std::string file = cursor.Str("internal shader texture file");
    // A texture whose picture could not be encoded keeps the name it would have had: its name and ".jpg".
    if (!embedded.IsEmbedded(file) && !file.ends_with(".jpg"))
        cursor.FailAt(fileAt, "internal shader texture \"" + file + "\" names no embedded file");
    texture["file"] = file;
    texture["rotation"] = cursor.Real("texture rotation");
    texture["xSize"] = cursor.Real("texture x size");
    texture["ySize"] = cursor.Real("texture y size");
    texture["bump"] = cursor.Bool("texture bump flag");
    texture["transparent"] = cursor.Bool("texture transparent flag");
    texture["mirrorX"] = cursor.Bool("texture mirror x flag");
    texture["mirrorY"] = cursor.Bool("texture mirror y flag");
    return texture;
}

// Where the trailer holds the counter: Sh, Tex, ShInt and ShC4D come first.
std::size_t TrailerOffset(const StreamCursor& cursor, Counter counter) {
    // The cursor's end is the trailer's start, so the sum below does not depend on how far the
    // cursor has read. Whatever is not ShInt gets position 3, so pass only ShInt or ShC4D; ShC4D
    // lies 12 bytes into the trailer.
    const std::size_t position = counter == Counter::ShInt ? 2 : 3;
    return cursor.Offset() + cursor.Remaining() + 4 * position;
}

void CheckCount(const StreamCursor& cursor, const StreamState& state, Counter counter, bool allowed,
                const std::string& why) {
    if (!allowed)
        cursor.FailAt(TrailerOffset(cursor, counter), std::string("the trailer counts ") +
                                                          std::to_string(state.Count(counter)) + " " +
                                                          CounterName(counter) + " records, " + why);
}

} // namespace

nlohmann::json ParseShadersInternal(StreamCursor& cursor, StreamState& state) {
    const int32_t materialsType = state.materialsType;
    // Type 0 means there was no head, so there is nothing to hold the count against and it passes.
    CheckCount(cursor, state, Counter::ShInt, materialsType != 1 || state.Count(Counter::ShInt) == 0,
               "yet the materials type is 1");
    const EmbeddedNames& embedded = state.embedded;
    nlohmann::json shaders = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::ShInt); ++i) {
        nlohmann::json shader;
        // Only a true flag is followed by the texture's fields; otherwise the JSON holds null.
        shader["texture"] =
            cursor.Bool("internal shader has texture") ? ReadTexturePart(cursor, embedded) : nlohmann::json();
        const std::size_t constantAt = cursor.Offset();
        if (!cursor.Bool("internal shader constant"))
            cursor.FailAt(constantAt, "the internal shader's constant flag is false");
        nlohmann::json values = nlohmann::json::array();
        // Takes 104 bytes. Real gives a non-finite value as text, so the array can mix numbers and
        // strings.
        for (int value = 0; value < 13; ++value)
            values.push_back(cursor.Real("internal shader value"));
        shader["values"] = std::move(values);
        shaders.push_back(std::move(shader));
    }
    return shaders;
}

// One record per material: its extra parameters. A shader image text that names an embedded file
// must have become that file's name in the stream.
nlohmann::json ParseShadersCinema4D(StreamCursor& cursor, StreamState& state) {
    const int32_t materialsType = state.materialsType;
    const int32_t count = state.Count(Counter::ShC4D);
    CheckCount(cursor, state, Counter::ShC4D, materialsType == 0 || materialsType == 3 || count == 0,
               "yet the materials type is not 3");
    // With 4 ShInt records, 0 or 4 pass here and 3 fails.
    CheckCount(cursor, state, Counter::ShC4D, count == 0 || count == state.Count(Counter::ShInt),
               "for " + std::to_string(state.Count(Counter::ShInt)) +
                   " SHADERS_INTERNAL records; both have one per material");
    const EmbeddedNames& embedded = state.embedded;
    nlohmann::json materials = nlohmann::json::array();
    for (int32_t i = 0; i < count; ++i) {
        const std::size_t countAt = cursor.Offset();
        // Hides the section's count within the loop body; the outer loop's condition still tests
        // the section's.
        const int32_t count = cursor.Long("material parameter count");
        // Bounds the count by the bytes left before looping: with 90 bytes left, 10 parameters
        // pass and 11 fail. Dividing avoids the overflow that multiplying the count could bring.
        if (count < 0 || static_cast<std::size_t>(count) > cursor.Remaining() / 9)
            cursor.FailAt(countAt, "material parameter count " + std::to_string(count) + " cannot be read");
        nlohmann::json parameters = nlohmann::json::array();
        for (int32_t p = 0; p < count; ++p) {
            const std::size_t at = cursor.Offset();
            nlohmann::json parameter = ReadParameter(cursor);
            if (parameter["type"] == 2 &&
                parameter["name"].get<std::string>().find(ShaderImageKey) != std::string::npos) {
                // An empty result means the value may stand; otherwise it is the embedded name
                // that the value should have been.
                const std::string missed = embedded.MustHaveReplaced(parameter["value"]);
                if (!missed.empty())
                    cursor.FailAt(at, "shader image \"" + parameter["value"].get<std::string>() +
                                          "\" should name the embedded file \"" + missed + "\"");
            }
            parameters.push_back(std::move(parameter));
        }
        materials.push_back(std::move(parameters));
    }
    return materials;
}

} // namespace streamreader
