// A direction of the model, as the host holds it (not normalised).
#pragma once

namespace ModelerAPI {

struct Vector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

} // namespace ModelerAPI
