/* The host's windows, special folders, project information, the main window, alerts and the debug output. */
#ifndef KUBRO_ABI_ENVIRONMENT_FUNCTIONS_H
#define KUBRO_ABI_ENVIRONMENT_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHEnvironmentFunctions {
    uint32_t size;
} KHEnvironmentFunctions;

#ifdef __cplusplus
}
#endif

#endif
