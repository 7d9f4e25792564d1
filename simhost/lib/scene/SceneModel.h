// The project's 3D model and element database.
#pragma once

namespace kubrohost {

struct SceneModel {};

} // namespace kubrohost
