// The host's names of its element types.
#pragma once

#include <cstdint>
#include <string>

#include "scene/SceneModel.h"

namespace simhost {

// The scene's own name of the type when it gives one, else the host's; null for a type that the
// host does not know. Every variation of a type has the type's name.
const std::string* ElementTypeName(const SceneModel& model, int32_t typeId, int32_t variation);

} // namespace simhost
