/*
 * Reads one parameter: a name, a type and a value whose form the type decides. Type 0 carries no
 * value, 1 a number, 2 a text, and 3 and 4 an array of numbers or texts with two dimensions.
 */
#include "Sections.h"

namespace streamreader {

namespace {

// The items that a record of these dimensions carries.
std::size_t ItemCount(int32_t dim1, int32_t dim2) {
    // Dimensions 3 and 0 give 3 items, 3 and 2 give 6, and 0 and 5 give none. The factors are
    // widened before they are multiplied, as 65536 times 65536 does not fit 32 bits.
    if (dim1 < 1 || dim2 < 0)
        return 0;
    return static_cast<std::size_t>(dim1) * static_cast<std::size_t>(dim2 == 0 ? 1 : dim2);
}

} // namespace

nlohmann::json ReadParameter(StreamCursor& cursor) {
    nlohmann::json parameter;
    parameter["name"] = cursor.CStr("parameter name");
    const std::size_t typeAt = cursor.Offset();
    const int32_t type = cursor.Long("parameter type");
    parameter["type"] = type;
    switch (type) {
    case 0:
        break;
    case 1:
        parameter["value"] = cursor.Real("parameter number");
        break;
    case 2:
        parameter["value"] = cursor.Str("parameter text");
        break;
    case 3:
    case 4: {
        const int32_t dim1 = cursor.Long("parameter array dim1");
        const int32_t dim2 = cursor.Long("parameter array dim2");
        parameter["dim1"] = dim1;
        parameter["dim2"] = dim2;
        // Every item takes at least 4 bytes: a count beyond what is left cannot be read.
        const std::size_t count = ItemCount(dim1, dim2);
        // The type takes 4 bytes, so typeAt + 4 is where dim1 starts.
        if (count > cursor.Remaining() / 4)
            cursor.FailAt(typeAt + 4,
                          "an array of " + std::to_string(count) + " items runs past the trailer");
        nlohmann::json items = nlohmann::json::array();
        for (std::size_t i = 0; i < count; ++i) {
            if (type == 3)
                items.push_back(cursor.Real("parameter array number"));
            else
                items.push_back(cursor.Str("parameter array text"));
        }
        parameter["items"] = std::move(items);
        break;
    }
    default:
        cursor.FailAt(typeAt, "parameter type " + std::to_string(type) + " is not 0 to 4");
    }
    return parameter;
}

} // namespace streamreader
