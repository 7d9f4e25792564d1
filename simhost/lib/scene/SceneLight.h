// A light of a model element, as the host holds it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "LightRecord.h"
#include "scene/SceneTextures.h"

namespace simhost {

struct SceneLight {
    int32_t type = KH_LIGHT_POINT;                   // KH_LIGHT_... or any other host type
    std::array<double, 3> color{1.0, 1.0, 1.0};      // red, green, blue, 0 to 1
    std::array<double, 3> position{};                // world coordinates, metres
    std::array<double, 3> direction{0.0, 0.0, -1.0}; // as the host holds it, not normalised
    double maxDistance = 10.0;                       // metres
    double minDistance = 0.0;                        // metres
    double distanceFalloff = 0.0;
    double angleFalloff = 0.0;
    double falloffAngle1 = 0.0; // radians from the axis: half the cone
    double falloffAngle2 = 0.0;
    double radius = 0.0; // metres
    bool castsShadow = false;
    std::vector<SceneExtraParameter> parameters; // the light's extra parameters, in host order
};

} // namespace simhost
