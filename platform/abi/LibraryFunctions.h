/* The host's library parts with their parameter lists, and the loaded library's folders. */
#ifndef KUBRO_ABI_LIBRARY_FUNCTIONS_H
#define KUBRO_ABI_LIBRARY_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"
#include "ParameterRecord.h"
#include "TextTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

/* Library part types. */
#define KH_LIBPART_OBJECT 6
#define KH_LIBPART_LAMP 7
#define KH_LIBPART_FILE 11 /* a picture or any other file of the library */

#define KH_LIBPART_NAME_LENGTH 255 /* UTF-16 units of a name, without the NUL */

typedef struct KHLibPart {
    int32_t index;  /* 1-based */
    int32_t typeID; /* KH_LIBPART_...; a search with 0 takes parts of every type */
    KHChar16 docu_UName[KH_LIBPART_NAME_LENGTH + 1]; /* document name, NUL-terminated */
    KHChar16 file_UName[KH_LIBPART_NAME_LENGTH + 1]; /* file name, NUL-terminated */
    char location[KH_PATH_SIZE];                     /* the part's file; empty when it has none */
} KHLibPart;

typedef struct KHLibraryFunctions {
    uint32_t size;
    /* Fills the record of the part with libPart->index; KH_ERR_BADINDEX when there is none. */
    KHErr (*getLibPart)(struct KHHost* host, KHLibPart* libPart);
    /* Finds the part by its document name, or by its file name when the document name is empty, and
     * fills the record; KH_ERR_BADNAME when there is none. */
    KHErr (*searchLibPart)(struct KHHost* host, KHLibPart* libPart);
    /* The part's a and b sizes and its parameters: *count becomes their number, and the first
     * min(count, capacity) of them are written to records (which may be null when capacity is 0). */
    KHErr (*getLibPartParams)(struct KHHost* host, int32_t index, double* a, double* b, KHParameter* records,
                              int32_t capacity, int32_t* count);
} KHLibraryFunctions;

#ifdef __cplusplus
}
#endif

#endif
