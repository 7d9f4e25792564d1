#include "Sections.h"

namespace streamreader {

nlohmann::json ReadPoint(StreamCursor& cursor, const char* what) {
    const double x = cursor.Double(what);
    const double z = cursor.Double(what);
    const double y = cursor.Double(what);
    return {x, y, z};
}

void CheckReference(const StreamCursor& cursor, std::size_t at, const char* what, int32_t position,
                    int32_t count, const char* section) {
    if (position < 0 || position >= count)
        cursor.FailAt(at, std::string(what) + " " + std::to_string(position) + " names none of the " +
                              std::to_string(count) + " " + section + " records");
}

} // namespace streamreader
