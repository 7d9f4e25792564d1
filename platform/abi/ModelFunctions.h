/* The host's the 3D model reader: elements, mesh bodies, polygons, vertices, materials, textures, lights. */
#ifndef KUBRO_ABI_MODEL_FUNCTIONS_H
#define KUBRO_ABI_MODEL_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHModelFunctions {
    uint32_t size;
} KHModelFunctions;

#ifdef __cplusplus
}
#endif

#endif
