#include "Sections.h"

namespace streamreader {

void ParseBox(StreamCursor& cursor, StreamState& state) {
    nlohmann::json box;
    box["min"] = ReadPoint(cursor, "box minimum");
    box["max"] = ReadPoint(cursor, "box maximum");
    state.document["box"] = std::move(box);
}

} // namespace streamreader
