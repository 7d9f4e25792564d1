/*
 * Reads the embedded picture files, checking each one's MIME type, name and first bytes. Only the
 * place and size of the data go into the JSON. Each accepted name is added to state.embedded,
 * against which the shader sections later check their texture names.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "Sections.h"

namespace streamreader {

namespace {

constexpr std::size_t MimeFieldBytes = 32;

// Compared byte for byte with the stream's field, so a type that differs in one letter or in case
// is refused.
const std::array<std::string_view, 16> mimeTypes = {
    "image/unkown",  "image/x-bmp",       "image/gif",  "image/tiff",
    "image/jpeg",    "image/jpg",         "image/jpe",  "image/pict",
    "image/x-sgi",   "image/x-photoshop", "image/png",  "image/x-macpaint",
    "image/x-targa", "image/x-quicktime", "image/hdri", "image/ies",
};

// The signature that the data of a picture of this MIME type starts with; empty when none is checked.
std::string_view SignatureOf(const std::string& mime) {
    if (mime == "image/jpeg")
        return std::string_view("\xFF\xD8\xFF", 3);
    if (mime == "image/png")
        return std::string_view("\x89PNG\r\n\x1A\n", 8);
    return {};
}

} // namespace

// The embedded files. Their bytes stay in the stream; the document gives where they start.
nlohmann::json ParseTextures(StreamCursor& cursor, StreamState& state) {
    nlohmann::json files = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::Tex); ++i) {
        nlohmann::json file;
        const std::size_t mimeAt = cursor.Offset();
        const std::string mime = cursor.Fixed(MimeFieldBytes, "texture MIME type");
        if (std::find(mimeTypes.begin(), mimeTypes.end(), mime) == mimeTypes.end())
            cursor.FailAt(mimeAt, "texture MIME type \"" + mime + "\" is none of the stream's");
        file["mime"] = mime;
        const std::size_t nameAt = cursor.Offset();
        const std::string name = cursor.Str("texture file name");
        if (name.empty())
            cursor.FailAt(nameAt, "an embedded file without a name");
        file["name"] = name;
        const uint32_t size = cursor.ULong("texture file size");
        file["size"] = size;
        // Taken after the size and before the data, so it is the offset of the file's first byte,
        // counted from the stream's start.
        file["offset"] = cursor.Offset();
        const auto data = cursor.Bytes(size, "texture file data");
        const std::string_view signature = SignatureOf(mime);
        // An empty signature passes with any data, even none. Testing the size first keeps
        // std::equal from reading past short data, and the cast is needed where char is signed:
        // there '\xFF' is -1 and would not equal 255.
        const bool hasSignature =
            data.size() >= signature.size() &&
            std::equal(signature.begin(), signature.end(), data.begin(),
                       [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
        if (!hasSignature)
            cursor.FailAt(file["offset"].get<std::size_t>(),
                          "an embedded " + mime + " file whose bytes are no " + mime);
        // Reached only once all checks have passed, so a refused file's name is not added.
        state.embedded.Add(name);
        files.push_back(std::move(file));
    }
    return {{"files", std::move(files)}};
}

} // namespace streamreader
