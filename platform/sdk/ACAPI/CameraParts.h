// The parts of the element record that camera sets and floor plan cameras fill, and the 3D
// window's projection settings.
#pragma once

#include "ACAPI/Guid.h"
#include "CameraRecords.h"

// Element types of the database elements that are no part of the 3D model.
constexpr Int32 API_CameraID = KH_ELEMENT_CAMERA;
constexpr Int32 API_CameraSetID = KH_ELEMENT_CAMERA_SET;

// Where the eye is and where it looks. The two angles come before the heights.
struct API_PerspectiveValues {
    double viewCone = 0.0;
    double rollAngle = 0.0;
    double eyeHeight = 0.0; // metres
    double targetHeight = 0.0;
    double eyeX = 0.0, eyeY = 0.0; // metres
    double targetX = 0.0, targetY = 0.0;
};

struct API_CameraSetPart {
    char16_t name[KH_CAMERA_SET_NAME_LENGTH + 1] = {}; // NUL-terminated
};

// The angles of a floor plan camera are radians.
struct API_CameraPart {
    API_Guid cameraSetGuid; // null: the camera belongs to no set
    API_PerspectiveValues perspective;
};

// The 3D window's projection; the perspective, read only when isPerspective is set, is its current
// view, with the angles in degrees.
struct API_ProjectionSettings {
    bool isPerspective = false;
    API_PerspectiveValues perspective;
};

struct KHElementRecord;
struct API_Element;

// Copies the camera-set and camera parts of a host element record.
void CopyCameraParts(const KHElementRecord& record, API_Element& element);
