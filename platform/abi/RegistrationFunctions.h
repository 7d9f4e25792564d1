/* The host's registration of the add-on's file type and menu, and installation of its handlers.
 *
 * The host reads no resource of the add-on's but its identifier record (FileResources.h), so the
 * add-on's side passes the texts of the string lists it names along with their numbers. */
#ifndef KUBRO_ABI_REGISTRATION_FUNCTIONS_H
#define KUBRO_ABI_REGISTRATION_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"
#include "TextTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHFileTypeRegistration {
    int32_t refCon;
    uint32_t fileType; /* four-character code, most significant byte first */
    uint32_t creator;
    const char* extension;
    int16_t iconResID;
    int16_t descStrResID;
    int16_t descStrItem;
    int16_t methodFlags;
    const char* description; /* the text of descStrResID / descStrItem, UTF-8 */
} KHFileTypeRegistration;

typedef struct KHMenuRegistration {
    int16_t menuStrResID;
    int16_t promptStrResID;
    int32_t position;
    int32_t flags;
    const char* const* items; /* the menu's string list, item 1 (the title) first, UTF-8 */
    int32_t itemCount;
    const char* const* prompts; /* the prompt string list, item 1 first */
    int32_t promptCount;
} KHMenuRegistration;

/* What the host hands to a 3D save handler: the target file of the user's Save As. */
typedef struct KHSave3DRequest {
    int32_t method;
    int32_t refCon;
    char path[KH_PATH_SIZE]; /* the target file, its name included */
} KHSave3DRequest;

typedef KHErr (*KHSave3DHandler)(const KHSave3DRequest* request);
typedef KHErr (*KHMenuHandler)(int16_t menuStrResID, int32_t itemIndex);

typedef struct KHRegistrationFunctions {
    uint32_t size;
    KHErr (*registerFileType)(struct KHHost* host, const KHFileTypeRegistration* fileType);
    KHErr (*registerMenu)(struct KHHost* host, const KHMenuRegistration* menu);
    KHErr (*installFileTypeHandler3D)(struct KHHost* host, int32_t refCon, KHSave3DHandler handler);
    KHErr (*installMenuHandler)(struct KHHost* host, int16_t menuStrResID, KHMenuHandler handler);
} KHRegistrationFunctions;

#ifdef __cplusplus
}
#endif

#endif
