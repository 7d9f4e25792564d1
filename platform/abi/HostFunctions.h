/* The one boundary between the host and the add-on.
 *
 * Plain C: function pointers, plain records and 32-bit error codes. No C++ type, no exception
 * and no allocation crosses it; what one side allocates, the same side frees. Each group of
 * host services has a table of its own, so that a group grows without touching the others.
 * Tables only ever grow at their end; `size` tells how much of a table the host filled. */
#ifndef KUBRO_ABI_HOST_FUNCTIONS_H
#define KUBRO_ABI_HOST_FUNCTIONS_H

#include <stdint.h>

#include "AttributeFunctions.h"
#include "DatabaseFunctions.h"
#include "DialogFunctions.h"
#include "EnvironmentFunctions.h"
#include "ExtraParameterFunctions.h"
#include "HostErrors.h"
#include "LibraryFunctions.h"
#include "ModelFunctions.h"
#include "PreferenceFunctions.h"
#include "ProgressFunctions.h"
#include "RegistrationFunctions.h"
#include "TextureFunctions.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Opaque host state; every host call takes it first. */
typedef struct KHHost KHHost;

typedef struct KHHostFunctions {
    uint32_t size;      /* sizeof(KHHostFunctions) as the host was built */
    int32_t generation; /* host API generation, 21 to 29 */
    KHHost* host;
    const KHPreferenceFunctions* preferences;
    const KHProgressFunctions* progress;
    const KHEnvironmentFunctions* environment;
    const KHRegistrationFunctions* registration;
    const KHAttributeFunctions* attributes;
    const KHLibraryFunctions* library;
    const KHModelFunctions* model;
    const KHDatabaseFunctions* database;
    const KHTextureFunctions* textures;
    const KHExtraParameterFunctions* extraParameters;
    const KHDialogFunctions* dialogs;
} KHHostFunctions;

#ifdef __cplusplus
}
#endif

#endif
