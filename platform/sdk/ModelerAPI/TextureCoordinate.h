// A texture coordinate of a polygon's point.
#pragma once

namespace ModelerAPI {

struct TextureCoordinate {
    double u = 0.0;
    double v = 0.0;
};

} // namespace ModelerAPI
