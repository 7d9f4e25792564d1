/* A GUID as it crosses the boundary: sixteen bytes, in the order of its text form. */
#ifndef KUBRO_ABI_HOST_GUID_H
#define KUBRO_ABI_HOST_GUID_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KHGuid {
    uint8_t bytes[16];
} KHGuid;

#ifdef __cplusplus
}
#endif

#endif
