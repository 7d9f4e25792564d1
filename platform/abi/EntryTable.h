/* The entry-table exchange through which the host loads an add-on.
 *
 * The host calls GetExportedFuncAddrs to learn the add-on's entry functions, then
 * SetImportedFuncAddrs to hand over its own function table. */
#ifndef KUBRO_ABI_ENTRY_TABLE_H
#define KUBRO_ABI_ENTRY_TABLE_H

#include <stdint.h>

#include "HostErrors.h"
#include "HostFunctions.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What describe fills: the add-on's name and description as UTF-8 texts in buffers of the host's. */
typedef struct KHAddOnDescription {
    char name[256];
    char description[1024];
} KHAddOnDescription;

typedef struct KHEntryTable {
    uint32_t versionWord; /* generation x 65536 + interface revision */
    int32_t (*describe)(KHAddOnDescription* description);
    KHErr (*registerAddOn)(void);
    KHErr (*initialize)(void* hostToken);
    KHErr (*release)(void);
    int32_t apiNumber; /* generation x 1000 */
} KHEntryTable;

#define KH_EXPORT __attribute__((visibility("default")))

KH_EXPORT KHErr GetExportedFuncAddrs(KHEntryTable* table);
KH_EXPORT KHErr SetImportedFuncAddrs(const KHHostFunctions* functions);

typedef KHErr (*KHGetExportedFuncAddrs)(KHEntryTable* table);
typedef KHErr (*KHSetImportedFuncAddrs)(const KHHostFunctions* functions);

#ifdef __cplusplus
}
#endif

#endif
