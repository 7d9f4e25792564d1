/* The host's registration of the add-on's file type and menu, and installation of its handlers. */
#ifndef KUBRO_ABI_REGISTRATION_FUNCTIONS_H
#define KUBRO_ABI_REGISTRATION_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHRegistrationFunctions {
    uint32_t size;
} KHRegistrationFunctions;

#ifdef __cplusplus
}
#endif

#endif
