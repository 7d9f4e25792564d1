/* The host's library parts with their parameter lists, and the loaded library's folders. */
#ifndef KUBRO_ABI_LIBRARY_FUNCTIONS_H
#define KUBRO_ABI_LIBRARY_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHLibraryFunctions {
    uint32_t size;
} KHLibraryFunctions;

#ifdef __cplusplus
}
#endif

#endif
