/* The host's preference store: named values under a key, in one domain. */
#ifndef KUBRO_ABI_PREFERENCE_FUNCTIONS_H
#define KUBRO_ABI_PREFERENCE_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHPreferenceFunctions {
    uint32_t size;
    /* A missing value, or one stored with another type, answers KH_ERR_BADNAME and leaves *value. */
    KHErr (*readInt)(struct KHHost* host, int32_t domain, const char* key, const char* name, int32_t* value);
    KHErr (*readBool)(struct KHHost* host, int32_t domain, const char* key, const char* name, uint8_t* value);
    KHErr (*writeInt)(struct KHHost* host, int32_t domain, const char* key, const char* name, int32_t value);
    KHErr (*writeBool)(struct KHHost* host, int32_t domain, const char* key, const char* name, uint8_t value);
} KHPreferenceFunctions;

#ifdef __cplusplus
}
#endif

#endif
