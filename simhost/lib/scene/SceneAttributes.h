// The project's attributes and loaded library parts.
#pragma once

namespace kubrohost {

struct SceneAttributes {};

} // namespace kubrohost
