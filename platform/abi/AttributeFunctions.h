/* The host's attributes (materials, layers) by index, by name and as a list. */
#ifndef KUBRO_ABI_ATTRIBUTE_FUNCTIONS_H
#define KUBRO_ABI_ATTRIBUTE_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

/* Attribute types. */
#define KH_ATTR_LAYER 1
#define KH_ATTR_MATERIAL 5

#define KH_ATTR_NAME_SIZE 256 /* with the terminating NUL */

typedef struct KHAttribute {
    int32_t typeID; /* KH_ATTR_... */
    int32_t index;
    char name[KH_ATTR_NAME_SIZE]; /* UTF-8, NUL-terminated */
} KHAttribute;

typedef struct KHAttributeFunctions {
    uint32_t size;
    /* Fills attribute->name from attribute->typeID and attribute->index; KH_ERR_BADINDEX when unknown. */
    KHErr (*getAttribute)(struct KHHost* host, KHAttribute* attribute);
    /* Fills attribute->index from attribute->typeID and attribute->name; KH_ERR_BADNAME when unknown. */
    KHErr (*searchAttribute)(struct KHHost* host, KHAttribute* attribute);
    /* The attributes of one type in the host's order: *count becomes their number, and the first
     * min(count, capacity) of them are written to records (which may be null when capacity is 0). */
    KHErr (*getAttributesByType)(struct KHHost* host, int32_t typeID, KHAttribute* records, int32_t capacity,
                                 int32_t* count);
} KHAttributeFunctions;

#ifdef __cplusplus
}
#endif

#endif
