// The built-in sample building, the host's model when no scene is given: two stories, walls,
// slabs, a roof, a door, a window, two placed objects and a lamp with their library parts, and
// materials named to meet the host's material naming rules.
#pragma once

#include "scene/Scene.h"

namespace simhost {

Scene SampleBuilding();

} // namespace simhost
