#include "scene/AssimpLightsAndCameras.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <assimp/scene.h>

#include "scene/GuidText.h"
#include "scene/SceneError.h"

namespace simhost {

namespace {

// Lamps of a model file, its camera set and its cameras have GUIDs of these families.
constexpr uint32_t kImportedLampFamily = 0x414C4754;      // "ALGT"
constexpr uint32_t kImportedCameraSetFamily = 0x41435354; // "ACST"
constexpr uint32_t kImportedCameraFamily = 0x4143414D;    // "ACAM"
// Where a camera of the file looks: this far along its line of sight, metres.
constexpr double kTargetDistance = 10.0;
// A light without falloff reaches this far, metres.
constexpr double kUnboundedReach = 10.0;
// A light with falloff reaches as far as it keeps this share of its intensity.
constexpr double kReachShare = 1.0 / 256.0;

// Assimp's scenes are right-handed with y up; the host's z is up.
aiVector3D ToHost(const aiVector3D& v) {
    return aiVector3D(v.x, -v.z, v.y);
}

aiMatrix4x4 WorldTransform(const aiNode* node) {
    aiMatrix4x4 transform;
    for (; node != nullptr; node = node->mParent)
        transform = node->mTransformation * transform;
    return transform;
}

// A light or camera sits where the node of its name is.
aiMatrix4x4 TransformOf(const aiScene& source, const aiString& name) {
    return WorldTransform(source.mRootNode->FindNode(name));
}

// A file whose light or camera stands nowhere is refused, as one with such a vertex is.
void RequireFinite(const std::filesystem::path& file, const char* what, const aiString& name,
                   std::initializer_list<aiVector3D> points) {
    for (const aiVector3D& point : points)
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
            throw SceneError(file.string() + ": " + what + " \"" + name.C_Str() +
                             "\" has a coordinate that is not a finite number");
}

aiVector3D Unit(const aiVector3D& v) {
    const ai_real length = v.Length();
    return length > 0 ? v / length : v;
}

int32_t HostLightType(aiLightSourceType type) {
    switch (type) {
    case aiLightSource_POINT:
        return KH_LIGHT_POINT;
    case aiLightSource_SPOT:
        return KH_LIGHT_SPOT;
    case aiLightSource_DIRECTIONAL:
        return KH_LIGHT_DIRECTION;
    case aiLightSource_AMBIENT:
        return KH_LIGHT_AMBIENT;
    case aiLightSource_AREA:
        return KH_LIGHT_AREA;
    default:
        return 0;
    }
}

// The distance at which 1 / (constant + linear d + quadratic d^2) falls to the reach share.
double Reach(const aiLight& light) {
    const double c = light.mAttenuationConstant, l = light.mAttenuationLinear,
                 q = light.mAttenuationQuadratic;
    const double rest = 1.0 / kReachShare - c;
    if (q > 0)
        return (-l + std::sqrt(l * l + 4 * q * rest)) / (2 * q);
    return l > 0 ? rest / l : kUnboundedReach;
}

SceneLight HostLight(const aiScene& source, const std::filesystem::path& file, const aiLight& light) {
    const aiMatrix4x4 transform = TransformOf(source, light.mName);
    SceneLight host;
    host.type = HostLightType(light.mType);
    // Assimp colours carry the intensity; the host's stay within 0 to 1.
    const aiColor3D color = light.mColorDiffuse;
    const double brightest = std::max({1.0f, color.r, color.g, color.b});
    host.color = {color.r / brightest, color.g / brightest, color.b / brightest};
    const aiVector3D position = ToHost(transform * light.mPosition);
    const aiVector3D direction = Unit(ToHost(aiMatrix3x3(transform) * light.mDirection));
    RequireFinite(file, "light", light.mName, {position, direction});
    host.position = {position.x, position.y, position.z};
    host.direction = {direction.x, direction.y, direction.z};
    const bool fallsOff = light.mAttenuationLinear > 0 || light.mAttenuationQuadratic > 0;
    host.distanceFalloff = fallsOff ? 1.0 : 0.0;
    host.maxDistance = fallsOff ? Reach(light) : kUnboundedReach;
    host.minDistance = 0.0;
    if (light.mType == aiLightSource_SPOT) {
        host.falloffAngle1 = light.mAngleInnerCone / 2;
        host.falloffAngle2 = light.mAngleOuterCone / 2;
    }
    if (light.mType == aiLightSource_AREA)
        host.radius = std::max(light.mSize.x, light.mSize.y) / 2;
    host.castsShadow = light.mType == aiLightSource_POINT || light.mType == aiLightSource_SPOT ||
                       light.mType == aiLightSource_DIRECTIONAL;
    return host;
}

// The turn of the camera's up direction about its line of sight, from the up that a level camera
// would have; 0 for a camera that looks straight up or down.
double RollAngle(const aiVector3D& forward, const aiVector3D& up) {
    const aiVector3D right = forward ^ aiVector3D(0, 0, 1);
    if (right.Length() < 1e-9)
        return 0.0;
    const aiVector3D level = Unit(Unit(right) ^ forward);
    return std::atan2(((level ^ up) * forward), level * up);
}

ScenePerspective HostPerspective(const aiScene& source, const std::filesystem::path& file,
                                 const aiCamera& camera) {
    const aiMatrix4x4 transform = TransformOf(source, camera.mName);
    const aiMatrix3x3 rotation(transform);
    const aiVector3D eye = ToHost(transform * camera.mPosition);
    const aiVector3D forward = Unit(ToHost(rotation * camera.mLookAt));
    const aiVector3D up = Unit(ToHost(rotation * camera.mUp));
    const aiVector3D target = eye + forward * static_cast<ai_real>(kTargetDistance);
    RequireFinite(file, "camera", camera.mName, {eye, target, up});
    ScenePerspective perspective;
    perspective.viewCone = 2 * camera.mHorizontalFOV; // assimp keeps half the opening
    perspective.rollAngle = RollAngle(forward, up);
    perspective.eyeX = eye.x;
    perspective.eyeY = eye.y;
    perspective.eyeHeight = eye.z;
    perspective.targetX = target.x;
    perspective.targetY = target.y;
    perspective.targetHeight = target.z;
    return perspective;
}

} // namespace

void ReadAssimpLightsAndCameras(const aiScene& source, const std::filesystem::path& file, Scene& scene) {
    for (unsigned i = 0; i < source.mNumLights; ++i) {
        SceneElement lamp;
        lamp.guid = NumberedGuid(kImportedLampFamily, i + 1);
        lamp.typeId = kLampType;
        lamp.lights.push_back(HostLight(source, file, *source.mLights[i]));
        scene.model.elements.push_back(std::move(lamp));
    }
    if (source.mNumCameras == 0)
        return;
    const SceneGuid set = NumberedGuid(kImportedCameraSetFamily, 1);
    scene.cameras.sets.push_back(SceneCameraSet{set, file.filename().string()});
    for (unsigned i = 0; i < source.mNumCameras; ++i) {
        SceneCamera camera;
        camera.guid = NumberedGuid(kImportedCameraFamily, i + 1);
        camera.cameraSet = set;
        camera.perspective = HostPerspective(source, file, *source.mCameras[i]);
        scene.cameras.cameras.push_back(camera);
    }
    // The 3D window shows the first camera's view, its angles in degrees.
    scene.cameras.isPerspective = true;
    scene.cameras.view = scene.cameras.cameras.front().perspective;
    scene.cameras.view.viewCone *= 180 / std::numbers::pi;
    scene.cameras.view.rollAngle *= 180 / std::numbers::pi;
}

} // namespace simhost
