// Checks that a loaded scene holds together: what the host would hand out is all there.
#pragma once

#include "scene/Scene.h"

namespace testsupport {

// Every polygon names vertices of its body and a material of the scene (or none); texture
// coordinates, when given, are one per vertex.
void ExpectConsistentScene(const simhost::Scene& scene);

} // namespace testsupport
