#include "ModelerAPI/Light.h"

namespace ModelerAPI {

// The host holds world coordinates only, the one system there is.
Vertex Light::GetPosition(CoordinateSystem) const {
    return Vertex{record.position[0], record.position[1], record.position[2]};
}

Vector Light::GetDirection(CoordinateSystem) const {
    return Vector{record.direction[0], record.direction[1], record.direction[2]};
}

} // namespace ModelerAPI
