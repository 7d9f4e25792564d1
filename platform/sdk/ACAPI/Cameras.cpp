/*
 * Turns the host's camera records and 3D projection into the add-on's own types, and lists the
 * elements of one type. The two ACAPI calls go through HostCall to the host's database functions,
 * pass on a host error unchanged, and write to the caller's output only after the host has
 * succeeded. CopyCameraParts makes no host call: it works on a record already fetched.
 */
#include "ACAPI/Cameras.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "ACAPI/HostConnection.h"

namespace {

// No unit is converted: a floor plan camera's angles stay radians, the 3D window's stay degrees.
API_PerspectiveValues FromHost(const KHPerspective& perspective) {
    API_PerspectiveValues values;
    values.viewCone = perspective.viewCone;
    values.rollAngle = perspective.rollAngle;
    values.eyeHeight = perspective.eyeHeight;
    values.targetHeight = perspective.targetHeight;
    values.eyeX = perspective.eyeX;
    values.eyeY = perspective.eyeY;
    values.targetX = perspective.targetX;
    values.targetY = perspective.targetY;
    return values;
}

} // namespace

void CopyCameraParts(const KHElementRecord& record, API_Element& element) {
    // The host leaves the parts of other kinds zero: they are cleared here rather than copied, the
    // camera-set name being most of the record.
    static_assert(sizeof element.cameraSet.name == sizeof record.cameraSet.name);
    if (record.typeId == API_CameraSetID) {
        std::copy(std::begin(record.cameraSet.name), std::end(record.cameraSet.name), element.cameraSet.name);
        // Ends the name even when the host filled the whole array.
        element.cameraSet.name[KH_CAMERA_SET_NAME_LENGTH] = u'\0';
    } else {
        std::fill(std::begin(element.cameraSet.name), std::end(element.cameraSet.name), u'\0');
    }
    if (record.typeId == API_CameraID) {
        element.camera.cameraSetGuid = FromHostGuid(record.camera.cameraSet);
        element.camera.perspective = FromHost(record.camera.perspective);
    } else {
        element.camera = API_CameraPart{};
    }
}

GSErrCode ACAPI_GetElementList(Int32 typeID, GS::Array<API_Guid>* guids) {
    if (guids == nullptr)
        return KH_ERR_BADPARS;
    Int32 count = 0;
    // With no buffer, this first call only asks for the count, which sizes the list for the
    // second.
    KHErr err = ACAPI::HostCall<&KHHostFunctions::database, &KHDatabaseFunctions::getElementList>(
        typeID, 0, nullptr, 0, &count);
    if (err != KH_NOERROR)
        return err;
    std::vector<KHGuid> listed(static_cast<std::size_t>(count < 0 ? 0 : count));
    err = ACAPI::HostCall<&KHHostFunctions::database, &KHDatabaseFunctions::getElementList>(
        typeID, 0, listed.data(), static_cast<Int32>(listed.size()), &count);
    if (err != KH_NOERROR)
        return err;
    // For example, 3 counted and then 4 reported ends here, with guids untouched.
    if (count != static_cast<Int32>(listed.size()))
        return KH_ERR_GENERAL; // the database changed between the two calls
    // The found elements are appended: what the caller's array already held stays in front.
    guids->SetCapacity(guids->GetSize() + static_cast<USize>(listed.size()));
    for (const KHGuid& guid : listed)
        guids->Push(FromHostGuid(guid));
    return NoError;
}

GSErrCode ACAPI_Get3DProjectionSettings(API_ProjectionSettings* settings) {
    if (settings == nullptr)
        return KH_ERR_BADPARS;
    KHProjection projection{};
    const KHErr err =
        ACAPI::HostCall<&KHHostFunctions::database, &KHDatabaseFunctions::get3DProjection>(&projection);
    if (err != KH_NOERROR)
        return err;
    settings->isPerspective = projection.isPerspective != 0;
    // Copied whatever isPerspective says, so callers must test that flag first.
    settings->perspective = FromHost(projection.perspective);
    return NoError;
}
