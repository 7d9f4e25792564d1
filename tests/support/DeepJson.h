// JSON nested far deeper than the host reads, and the JSON pointer of the first level it refuses.
#pragma once

#include <string>

namespace testsupport {

// Arrays nested 100,000 levels deep: enough to overflow a recursive reader's stack.
inline std::string DeeplyNestedArrays() {
    return std::string(100000, '[') + std::string(100000, ']');
}

// `prefix` followed by `positions` first positions ("/0"), the pointer of a level within nested arrays.
inline std::string PointerThroughFirstPositions(std::string prefix, int positions) {
    for (int level = 0; level < positions; ++level)
        prefix += "/0";
    return prefix;
}

} // namespace testsupport
