/*
 * Gives the first lamp found among the elements three lights, then replaces the scene's camera
 * sets, cameras and 3D view. The elements must be in place before the call: without a lamp the
 * lights are skipped, but the cameras are still set. Cameras refer to their set by its GUID.
 */
#include "scene/SampleLightsAndCameras.h"

#include <algorithm>
#include <numbers>

#include "scene/GuidText.h"

namespace simhost {

namespace {

constexpr uint32_t kSampleCameraFamily = 0x4B43414D; // "KCAM"

SceneLight LampLight(int32_t type) {
    SceneLight light;
    light.type = type;
    light.color = {1.0, 0.85, 0.6};
    light.position = {4.0, 3.0, 2.45};
    light.direction = {0.0, 0.0, -1.0};
    light.maxDistance = 6.0;
    light.minDistance = 0.5;
    light.distanceFalloff = 1.0;
    light.radius = 0.05;
    light.castsShadow = true;
    return light;
}

ScenePerspective Perspective(double eyeX, double eyeY, double targetX, double targetY) {
    ScenePerspective perspective;
    // Radians, as a floor plan camera holds them: 60 degrees.
    perspective.viewCone = std::numbers::pi / 3;
    perspective.eyeX = eyeX;
    perspective.eyeY = eyeY;
    perspective.eyeHeight = 1.7;
    perspective.targetX = targetX;
    perspective.targetY = targetY;
    perspective.targetHeight = 1.5;
    return perspective;
}

} // namespace

void AddSampleLightsAndCameras(Scene& scene) {
    auto& elements = scene.model.elements;
    const auto lamp = std::find_if(elements.begin(), elements.end(),
                                   [](const SceneElement& e) { return e.typeId == kLampType; });
    if (lamp != elements.end()) {
        SceneLight bulb = LampLight(KH_LIGHT_POINT);
        bulb.parameters = {SceneExtraParameter::Number("C4D_LIGHT_BRIGHTNESS", 80.0)};
        SceneLight shade = LampLight(KH_LIGHT_AREA);
        shade.radius = 0.2;
        SceneLight spot = LampLight(KH_LIGHT_SPOT);
        // Half angles from the axis, about 20 and 29 degrees, so the cones open to about 40 and 57
        // degrees.
        spot.falloffAngle1 = 0.35;
        spot.falloffAngle2 = 0.5;
        spot.angleFalloff = 0.3;
        lamp->lights = {bulb, shade, spot};
    }

    SceneCameras& cameras = scene.cameras;
    // Sets take numbers 1 and 2 and cameras 11 to 13, so no number is used twice in the family.
    const SceneGuid street = NumberedGuid(kSampleCameraFamily, 1);
    const SceneGuid interior = NumberedGuid(kSampleCameraFamily, 2);
    cameras.sets = {{street, "Street Views"}, {interior, "Interior"}};
    cameras.cameras = {
        {NumberedGuid(kSampleCameraFamily, 11), street, Perspective(-6.0, -9.0, 5.0, 4.0)},
        {NumberedGuid(kSampleCameraFamily, 12), interior, Perspective(1.0, 1.0, 5.0, 3.0)},
        {NumberedGuid(kSampleCameraFamily, 13), {}, Perspective(16.0, 4.0, 5.0, 4.0)},
    };
    cameras.cameras[2].perspective.rollAngle = 0.1;
    // The 3D window looks as the first street view does; its angles are degrees.
    cameras.isPerspective = true;
    // The copy brings the cone in radians, so the next line sets the same 60 degrees anew. The
    // roll of this camera is 0 and needs no conversion.
    cameras.view = cameras.cameras[0].perspective;
    cameras.view.viewCone = 60.0;
}

} // namespace simhost
