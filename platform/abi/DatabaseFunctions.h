/* The host's element database: element records by GUID, element type names, stories, the
 * location offset, the elements of a type, the 3D window's projection. */
#ifndef KUBRO_ABI_DATABASE_FUNCTIONS_H
#define KUBRO_ABI_DATABASE_FUNCTIONS_H

#include <stdint.h>

#include "CameraRecords.h"
#include "HostErrors.h"
#include "HostGuid.h"
#include "ParameterRecord.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

/* Placement of a placed library part (objects, type 6, and lamps, type 7); zero for others. */
typedef struct KHObjectPart {
    double x, y;         /* placement point, metres */
    double elevation;    /* above the element's story, metres */
    double angle;        /* rotation, radians */
    double a, b;         /* sizes, metres */
    int32_t libraryPart; /* library part index, from 1 */
    uint8_t mirrored;    /* placed mirrored */
} KHObjectPart;

typedef struct KHElementRecord {
    KHGuid guid;
    int32_t typeId;
    int32_t variation;
    int32_t layer; /* layer attribute index */
    int16_t story; /* story index */
    KHObjectPart object;
    KHCameraSetPart cameraSet; /* camera sets (KH_ELEMENT_CAMERA_SET); zero for others */
    KHCameraPart camera;       /* floor plan cameras (KH_ELEMENT_CAMERA); zero for others */
} KHElementRecord;

typedef struct KHStory {
    int16_t index;
    double level;   /* metres */
    double height;  /* metres */
    char name[256]; /* UTF-8, cut at a character boundary */
} KHStory;

typedef struct KHDatabaseFunctions {
    uint32_t size;
    /* The record of the element with this GUID, into a record that the caller has cleared: the
     * host writes the parts of the element's kind only. KH_ERR_BADPARS when the database has none. */
    KHErr (*getElementRecord)(struct KHHost* host, const KHGuid* guid, uint64_t mask,
                              KHElementRecord* record);
    /* The name of an element type as UTF-8, cut and NUL-terminated; *length is the full length. */
    KHErr (*getElementTypeName)(struct KHHost* host, int32_t typeId, int32_t variation,
                                const KHGuid* classification, char* buffer, int32_t capacity,
                                int32_t* length);
    /* The stories from the lowest to the highest, with contiguous indexes. *count gets their
     * number; a null buffer asks for the number only, a buffer below it answers KH_ERR_BADPARS. */
    KHErr (*getStories)(struct KHHost* host, KHStory* stories, int32_t capacity, int32_t* count);
    KHErr (*getLocationOffset)(struct KHHost* host, double* x, double* y);
    /* The element's own parameter list (its extra data): *count becomes the number of parameters,
     * and the first min(count, capacity) of them are written to records (null when capacity is 0). */
    KHErr (*getElementParameters)(struct KHHost* host, const KHGuid* guid, uint64_t mask,
                                  KHParameter* records, int32_t capacity, int32_t* count);
    /* The GUIDs of the database's elements of one type, in database order: *count gets their
     * number; a null buffer asks for the number only, a buffer below it answers KH_ERR_BADPARS. */
    KHErr (*getElementList)(struct KHHost* host, int32_t typeId, int32_t variation, KHGuid* guids,
                            int32_t capacity, int32_t* count);
    KHErr (*get3DProjection)(struct KHHost* host, KHProjection* projection);
} KHDatabaseFunctions;

#ifdef __cplusplus
}
#endif

#endif
