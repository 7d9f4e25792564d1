/*
 * Holds the point reader and the position check that several section parsers share.
 */
#include "Sections.h"

namespace streamreader {

// The stream gives x, z, y and the result is x, y, z: 1, 2, 3 becomes [1, 3, 2]. Separate
// statements fix the order of the reads.
nlohmann::json ReadPoint(StreamCursor& cursor, const char* what) {
    const nlohmann::json x = cursor.Real(what);
    const nlohmann::json z = cursor.Real(what);
    const nlohmann::json y = cursor.Real(what);
    return {x, y, z};
}

void CheckReference(const StreamCursor& cursor, std::size_t at, const char* what, int32_t position,
                    int32_t count, const char* section) {
    if (position < 0 || position >= count)
        cursor.FailAt(at, std::string(what) + " " + std::to_string(position) + " names none of the " +
                              std::to_string(count) + " " + section + " records");
}

} // namespace streamreader
