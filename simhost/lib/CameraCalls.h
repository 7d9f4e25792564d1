// The database calls for camera sets, floor plan cameras, element lists and the 3D projection.
#pragma once

#include "HostFunctions.h"
#include "scene/SceneCameras.h"

namespace simhost {

// The record of the camera set or camera with this GUID; KH_ERR_BADPARS when there is none.
KHErr CameraElementRecord(const SceneCameras& cameras, const KHGuid& guid, KHElementRecord* record);

KHErr ElementList(KHHost* host, int32_t typeId, int32_t variation, KHGuid* guids, int32_t capacity,
                  int32_t* count);
KHErr Projection3D(KHHost* host, KHProjection* projection);

} // namespace simhost
