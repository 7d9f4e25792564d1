// The project's camera sets and floor plan cameras (database elements that are no part of the 3D
// model) and the 3D window's projection, as plain data.
#pragma once

#include <string>
#include <vector>

#include "scene/SceneModel.h"

namespace simhost {

// Where the eye is and where it looks, metres.
struct ScenePerspective {
    double viewCone = 0.0;  // the opening angle of the view
    double rollAngle = 0.0; // the turn about the line of sight
    double eyeX = 0.0, eyeY = 0.0, eyeHeight = 1.7;
    double targetX = 0.0, targetY = 10.0, targetHeight = 1.7;
};

struct SceneCameraSet {
    SceneGuid guid{};
    std::string name; // UTF-8
};

// A floor plan camera; its angles are radians.
struct SceneCamera {
    SceneGuid guid{};
    SceneGuid cameraSet{}; // zero: the camera belongs to no set
    ScenePerspective perspective;
};

struct SceneCameras {
    std::vector<SceneCameraSet> sets;
    std::vector<SceneCamera> cameras;
    // The 3D window's view: a perspective, or an axonometric view when isPerspective is false.
    // Its angles are degrees, as the 3D window shows them.
    bool isPerspective = false;
    ScenePerspective view;
};

} // namespace simhost
