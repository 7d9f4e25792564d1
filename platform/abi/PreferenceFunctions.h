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
    /* A text value as UTF-8, cut and NUL-terminated in buffer; *length is its full length in bytes. */
    KHErr (*readText)(struct KHHost* host, int32_t domain, const char* key, const char* name, char* buffer,
                      int32_t capacity, int32_t* length);
    KHErr (*writeText)(struct KHHost* host, int32_t domain, const char* key, const char* name,
                       const char* value);
    /* Removes the key with every value under it; a key that is not there is removed already. */
    KHErr (*deleteKey)(struct KHHost* host, int32_t domain, const char* key);
    /* Keeps the writes and removals since the last flush, which until then live in the host's memory
       only: KH_ERR_GENERAL when they could not be kept, and the store is as it was before them. A host
       whose table ends before this call keeps each write and removal at once. */
    KHErr (*flush)(struct KHHost* host);
} KHPreferenceFunctions;

#ifdef __cplusplus
}
#endif

#endif
