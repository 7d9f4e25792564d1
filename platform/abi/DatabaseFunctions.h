/* The host's the element database: elements by GUID and type with their records, stories, the location offset. */
#ifndef KUBRO_ABI_DATABASE_FUNCTIONS_H
#define KUBRO_ABI_DATABASE_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHDatabaseFunctions {
    uint32_t size;
} KHDatabaseFunctions;

#ifdef __cplusplus
}
#endif

#endif
