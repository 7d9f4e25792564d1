// The built-in sample's texture and the shading and Cinema 4D parameters of its materials.
#pragma once

#include "scene/SceneModel.h"

namespace simhost {

// After the sample's materials: the brick material (1) gets a brick picture, the wall paint (11)
// shader parameters, one of which names that picture.
void AddSampleTextures(SceneModel& model);

} // namespace simhost
