/*
 * Answers the database calls that involve cameras, reading the scene anew on each call. Cameras
 * and camera sets live in lists of their own, apart from the model's elements, so the element list
 * merges both sources and the record lookup here searches only the camera lists. The calls that
 * take a host check their required pointer first, then ask the fault injector, and only then touch
 * the scene or the caller's output.
 */
#include "CameraCalls.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "HostLibrary.h"
#include "HostText.h"

namespace simhost {

namespace {

KHGuid ToHost(const SceneGuid& guid) {
    KHGuid result;
    std::memcpy(result.bytes, guid.data(), sizeof result.bytes);
    return result;
}

bool Same(const SceneGuid& guid, const KHGuid& host) {
    return std::memcmp(guid.data(), host.bytes, sizeof host.bytes) == 0;
}

KHPerspective ToHost(const ScenePerspective& perspective) {
    KHPerspective result{};
    result.viewCone = perspective.viewCone;
    result.rollAngle = perspective.rollAngle;
    result.eyeHeight = perspective.eyeHeight;
    result.targetHeight = perspective.targetHeight;
    result.eyeX = perspective.eyeX;
    result.eyeY = perspective.eyeY;
    result.targetX = perspective.targetX;
    result.targetY = perspective.targetY;
    return result;
}

} // namespace

// Sets are searched before cameras, so a GUID found in both is reported as a set. The record is
// cleared before it is filled and stays untouched when nothing matches.
KHErr CameraElementRecord(const SceneCameras& cameras, const KHGuid& guid, KHElementRecord* record) {
    for (const SceneCameraSet& set : cameras.sets)
        if (Same(set.guid, guid)) {
            *record = KHElementRecord{};
            record->guid = guid;
            record->typeId = KH_ELEMENT_CAMERA_SET;
            CopyText(set.name, record->cameraSet.name, KH_CAMERA_SET_NAME_LENGTH + 1);
            return KH_NOERROR;
        }
    for (const SceneCamera& camera : cameras.cameras)
        if (Same(camera.guid, guid)) {
            *record = KHElementRecord{};
            record->guid = guid;
            record->typeId = KH_ELEMENT_CAMERA;
            // The camera names its set by GUID, which the add-on can pass back to get the set's
            // record.
            record->camera.cameraSet = ToHost(camera.cameraSet);
            record->camera.perspective = ToHost(camera.perspective);
            return KH_NOERROR;
        }
    return KH_ERR_BADPARS;
}

// Meant to be called twice: with null GUIDs it reports only the count, then with a buffer of at
// least that size it fills in the list.
KHErr ElementList(KHHost* host, int32_t typeId, int32_t variation, KHGuid* guids, int32_t capacity,
                  int32_t* count) {
    if (count == nullptr)
        return KH_ERR_BADPARS;
    HostLibrary& library = HostLibrary::Of(host);
    // The type ID is passed along as the detail, so a fault can be tied to the listing of one
    // type.
    if (KHErr err = library.Faults().Check("database.getElementList", std::to_string(typeId)))
        return err;
    const Scene& scene = library.GetScene();
    std::vector<KHGuid> listed;
    for (const SceneElement& element : scene.model.elements)
        if (element.inDatabase && element.typeId == typeId && element.variation == variation)
            listed.push_back(ToHost(element.guid));
    // Camera sets and cameras have no variation in the scene, so they are listed for variation 0
    // only.
    if (variation == 0 && typeId == KH_ELEMENT_CAMERA_SET)
        for (const SceneCameraSet& set : scene.cameras.sets)
            listed.push_back(ToHost(set.guid));
    if (variation == 0 && typeId == KH_ELEMENT_CAMERA)
        for (const SceneCamera& camera : scene.cameras.cameras)
            listed.push_back(ToHost(camera.guid));
    *count = static_cast<int32_t>(listed.size());
    if (guids == nullptr)
        return KH_NOERROR;
    // Too small a buffer gets no GUIDs at all, where the attribute list would hand out those that
    // fit. The count has already been set, so the caller can learn the size it needs.
    if (capacity < *count)
        return KH_ERR_BADPARS;
    std::copy(listed.begin(), listed.end(), guids);
    return KH_NOERROR;
}

KHErr Projection3D(KHHost* host, KHProjection* projection) {
    if (projection == nullptr)
        return KH_ERR_BADPARS;
    HostLibrary& library = HostLibrary::Of(host);
    if (KHErr err = library.Faults().Check("database.get3DProjection"))
        return err;
    const SceneCameras& cameras = library.GetScene().cameras;
    *projection = KHProjection{};
    projection->isPerspective = cameras.isPerspective ? 1 : 0;
    // The perspective stays zeroed for a parallel projection, so the flag has to be read first.
    if (cameras.isPerspective)
        projection->perspective = ToHost(cameras.view);
    return KH_NOERROR;
}

} // namespace simhost
