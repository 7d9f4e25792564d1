/* The host's attributes (materials, layers) by index, by name and as a list. */
#ifndef KUBRO_ABI_ATTRIBUTE_FUNCTIONS_H
#define KUBRO_ABI_ATTRIBUTE_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHAttributeFunctions {
    uint32_t size;
} KHAttributeFunctions;

#ifdef __cplusplus
}
#endif

#endif
