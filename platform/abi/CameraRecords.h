/* Camera sets, floor plan cameras and the 3D window's projection, as the host's element database
 * gives them. */
#ifndef KUBRO_ABI_CAMERA_RECORDS_H
#define KUBRO_ABI_CAMERA_RECORDS_H

#include <stdint.h>

#include "HostGuid.h"
#include "TextTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Element types of the database elements that are no part of the 3D model. */
#define KH_ELEMENT_CAMERA 26
#define KH_ELEMENT_CAMERA_SET 27

#define KH_CAMERA_SET_NAME_LENGTH 255 /* UTF-16 units, without the NUL */

/* A perspective: where the eye is, where it looks and how. */
typedef struct KHPerspective {
    double viewCone;     /* the opening angle of the view */
    double rollAngle;    /* the turn about the line of sight */
    double eyeHeight;    /* metres */
    double targetHeight; /* metres */
    double eyeX, eyeY;   /* metres */
    double targetX, targetY;
} KHPerspective;

/* The camera-set part of a camera set element (type KH_ELEMENT_CAMERA_SET). */
typedef struct KHCameraSetPart {
    KHChar16 name[KH_CAMERA_SET_NAME_LENGTH + 1]; /* NUL-terminated */
} KHCameraSetPart;

/* The camera part of a floor plan camera element (type KH_ELEMENT_CAMERA); its angles are radians.
 * The null GUID as cameraSet: the camera belongs to no set. */
typedef struct KHCameraPart {
    KHGuid cameraSet;
    KHPerspective perspective;
} KHCameraPart;

/* The 3D window's projection. Its perspective is the window's current view; unlike a camera
 * element's, its angles are degrees, as the 3D window shows them. */
typedef struct KHProjection {
    uint8_t isPerspective; /* 0: an axonometric view, and the perspective says nothing */
    KHPerspective perspective;
} KHProjection;

#ifdef __cplusplus
}
#endif

#endif
