// A scene that cannot be loaded: the message names the file and the place in it.
#pragma once

#include <stdexcept>
#include <string>

namespace simhost {

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace simhost
