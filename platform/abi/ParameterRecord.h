/* One parameter of a library part or of a placed element, as consecutive plain records.
 *
 * The host copies the parameters into records that the caller provides; nothing of the host's own
 * lists crosses the boundary. */
#ifndef KUBRO_ABI_PARAMETER_RECORD_H
#define KUBRO_ABI_PARAMETER_RECORD_H

#include <stdint.h>

#include "TextTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Parameter types. Every type but the text type holds a number in value.real. */
#define KH_PARAMTYPE_INTEGER 1
#define KH_PARAMTYPE_LENGTH 2
#define KH_PARAMTYPE_ANGLE 3
#define KH_PARAMTYPE_REAL 4
#define KH_PARAMTYPE_BOOLEAN 6
#define KH_PARAMTYPE_TEXT 12

#define KH_PARAM_NAME_SIZE 33    /* 32 bytes of name and the NUL */
#define KH_PARAM_TEXT_LENGTH 256 /* UTF-16 units of a text value, without the NUL */

typedef struct KHParameter {
    int32_t typeID;                /* KH_PARAMTYPE_... */
    int16_t typeMod;               /* 0 for a single value; an array otherwise (its values do not cross) */
    char name[KH_PARAM_NAME_SIZE]; /* UTF-8, NUL-terminated */
    union {
        double real;
        KHChar16 uStr[KH_PARAM_TEXT_LENGTH + 1]; /* NUL-terminated */
    } value;
} KHParameter;

#ifdef __cplusplus
}
#endif

#endif
