// Builds the value of a JSON text as nlohmann's parse does, but so that running out of memory on the
// way ends in std::bad_alloc: the library's parse frees its part-built value when an allocation fails,
// and freeing a value takes memory of its own (a list of the children to free), so that it ends the
// program instead.
#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace simhost {

// A text that is not JSON, with the library's reason.
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of `text`, each container that starts `maxDepth` containers deep left out (an object's
// member with its key). Throws JsonSyntaxError; when memory runs out, the part-built value is left to
// the ending program and std::bad_alloc goes on.
nlohmann::json BuildJsonValue(std::string_view text,
                              std::size_t maxDepth = std::numeric_limits<std::size_t>::max());

} // namespace simhost
