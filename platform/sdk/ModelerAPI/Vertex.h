// A point of the model, in metres.
#pragma once

namespace ModelerAPI {

struct Vertex {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The coordinates in which a body gives its vertices. The host holds world coordinates only.
enum class CoordinateSystem : int {
    World = 1,
};

} // namespace ModelerAPI
