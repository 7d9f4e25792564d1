/* The host's the progress window of a long operation: phases, values, the user's cancel. */
#ifndef KUBRO_ABI_PROGRESS_FUNCTIONS_H
#define KUBRO_ABI_PROGRESS_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHProgressFunctions {
    uint32_t size;
} KHProgressFunctions;

#ifdef __cplusplus
}
#endif

#endif
