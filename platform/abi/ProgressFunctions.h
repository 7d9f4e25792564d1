/* The host's progress window of a long operation: phases, values, the user's cancel. */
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
    /* Opens the window with its title (UTF-8) and the number of phases to come. */
    KHErr (*init)(struct KHHost* host, const char* title, int32_t phaseCount);
    /* Starts the next phase: its title (UTF-8) and the value at which it is complete. */
    KHErr (*nextPhase)(struct KHHost* host, const char* title, int32_t maximum);
    KHErr (*setValue)(struct KHHost* host, int32_t value);
    /* *canceled becomes 1 when the user asked to cancel, else 0. */
    KHErr (*isCanceled)(struct KHHost* host, uint8_t* canceled);
    KHErr (*close)(struct KHHost* host);
} KHProgressFunctions;

#ifdef __cplusplus
}
#endif

#endif
