// A colour of the model, each component from 0 to 1.
#pragma once

namespace ModelerAPI {

struct Color {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

} // namespace ModelerAPI
