// The host's 3D model, as the model reader gives it to the add-on.
#pragma once

namespace ModelerAPI {

class Model {
public:
    Model() = default;
};

} // namespace ModelerAPI
