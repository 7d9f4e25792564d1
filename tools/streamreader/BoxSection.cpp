/*
 * Reads two points into one object, the minimum first, as the stream gives them.
 */
#include "Sections.h"

namespace streamreader {

nlohmann::json ParseBox(StreamCursor& cursor, StreamState&) {
    nlohmann::json box;
    box["min"] = ReadPoint(cursor, "box minimum");
    box["max"] = ReadPoint(cursor, "box maximum");
    return box;
}

} // namespace streamreader
