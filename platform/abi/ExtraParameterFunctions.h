/* The extra parameters that the host attaches to the model's materials and to element lights:
 * named numbers, texts, and two-dimensional arrays of either.
 *
 * Positions of parameters start at 1. An array item is (i, j) with i from 1 to dim1 and j from 1
 * to dim2, or j 0 when dim2 is 0. Anything out of range answers KH_ERR_BADINDEX. */
#ifndef KUBRO_ABI_EXTRA_PARAMETER_FUNCTIONS_H
#define KUBRO_ABI_EXTRA_PARAMETER_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

#define KH_PARAMETERS_OF_MATERIAL 1
#define KH_PARAMETERS_OF_LIGHT 2

typedef struct KHParameterOwner {
    int32_t kind;   /* KH_PARAMETERS_OF_... */
    int32_t number; /* the material's number, or the number of the light's element */
    int32_t light;  /* the light's number in its element, from 1; 0 for a material */
} KHParameterOwner;

/* Parameter types. The host has others, which carry no value over the table. */
#define KH_EXTRA_NUMBER 1
#define KH_EXTRA_TEXT 2
#define KH_EXTRA_NUMBER_ARRAY 3
#define KH_EXTRA_TEXT_ARRAY 4

typedef struct KHExtraParameter {
    int32_t type;    /* KH_EXTRA_... or another host type */
    uint8_t isArray; /* the host keeps the type and the array flag apart */
    int32_t dim1;    /* arrays: the two dimensions, as the host keeps them */
    int32_t dim2;
    double number; /* a single number */
} KHExtraParameter;

typedef struct KHExtraParameterFunctions {
    uint32_t size;
    KHErr (*getParameterCount)(struct KHHost* host, const KHParameterOwner* owner, int32_t* count);
    KHErr (*getParameter)(struct KHHost* host, const KHParameterOwner* owner, int32_t position,
                          KHExtraParameter* record);
    /* Texts come as UTF-8 into the buffer, cut at a character boundary and NUL-terminated; *length is
     * the full length in bytes, so that a caller can ask again with a larger buffer. */
    KHErr (*getParameterName)(struct KHHost* host, const KHParameterOwner* owner, int32_t position,
                              char* buffer, int32_t capacity, int32_t* length);
    /* The text of a single text parameter with (i, j) = (0, 0), or an item of a text array. */
    KHErr (*getParameterText)(struct KHHost* host, const KHParameterOwner* owner, int32_t position, int32_t i,
                              int32_t j, char* buffer, int32_t capacity, int32_t* length);
    /* An item of a number array. */
    KHErr (*getParameterItem)(struct KHHost* host, const KHParameterOwner* owner, int32_t position, int32_t i,
                              int32_t j, double* value);
} KHExtraParameterFunctions;

#ifdef __cplusplus
}
#endif

#endif
