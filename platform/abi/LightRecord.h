/* One light of a model element, as the host's model reader gives it. */
#ifndef KUBRO_ABI_LIGHT_RECORD_H
#define KUBRO_ABI_LIGHT_RECORD_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Host light types. Only some of them have a counterpart in Cinema 4D. */
#define KH_LIGHT_AMBIENT 9100
#define KH_LIGHT_POINT 9200
#define KH_LIGHT_DIRECTION 9300
#define KH_LIGHT_SPOT 9400
#define KH_LIGHT_SUN 9500
#define KH_LIGHT_AREA 9600

typedef struct KHLight {
    int32_t type; /* KH_LIGHT_... or any other value the host uses */
    uint8_t castsShadow;
    double color[3];     /* red, green, blue, 0 to 1 */
    double position[3];  /* world coordinates, metres */
    double direction[3]; /* as the host holds it, not normalised */
    double maxDistance;  /* metres */
    double minDistance;  /* metres */
    double distanceFalloff;
    double angleFalloff;
    double falloffAngle1; /* radians, from the axis: half the cone */
    double falloffAngle2; /* radians, from the axis: half the cone */
    double radius;        /* metres */
} KHLight;

#ifdef __cplusplus
}
#endif

#endif
