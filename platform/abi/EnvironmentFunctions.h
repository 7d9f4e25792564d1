/* The host's windows, special folders, project information, the main window, alerts and the debug output. */
#ifndef KUBRO_ABI_ENVIRONMENT_FUNCTIONS_H
#define KUBRO_ABI_ENVIRONMENT_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"
#include "TextTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

/* Window types. */
#define KH_WINDOW_FLOORPLAN 1
#define KH_WINDOW_SECTION 2
#define KH_WINDOW_DETAIL 3
#define KH_WINDOW_3D 4

typedef struct KHWindowInfo {
    int32_t typeID; /* KH_WINDOW_... */
    int32_t index;  /* which window of that type; 0 for the only one */
} KHWindowInfo;

/* Special folders. */
#define KH_FOLDER_TEMPORARY 6   /* the host's folder for temporary files */
#define KH_FOLDER_APPLICATION 7 /* the host's folder of add-on data for this user */

typedef struct KHProjectInfo {
    uint8_t untitled;                  /* 1 when the project has never been saved: no location */
    uint8_t teamwork;                  /* 1 for a shared project: sharedLocation is set */
    char location[KH_PATH_SIZE];       /* the project file; empty when none */
    char sharedLocation[KH_PATH_SIZE]; /* the shared project's location; empty when none */
} KHProjectInfo;

/* Alert types. */
#define KH_ALERT_INFORMATION (-3)

typedef struct KHAlert {
    int32_t alertType; /* KH_ALERT_... */
    const char* title; /* every text UTF-8; an empty button text means no such button */
    const char* largeText;
    const char* smallText;
    const char* button1;
    const char* button2;
    const char* button3;
} KHAlert;

typedef struct KHEnvironmentFunctions {
    uint32_t size;
    KHErr (*getCurrentWindow)(struct KHHost* host, KHWindowInfo* window);
    /* Makes the window of window->typeID and window->index current. */
    KHErr (*changeWindow)(struct KHHost* host, const KHWindowInfo* window);
    /* Writes the folder's path (UTF-8) into path; KH_ERR_BADPARS when it does not fit pathSize bytes. */
    KHErr (*getSpecialFolder)(struct KHHost* host, int32_t folder, char* path, int32_t pathSize);
    KHErr (*getProjectInfo)(struct KHHost* host, KHProjectInfo* info);
    /* *window becomes the host's main window handle, 0 when it has none. */
    KHErr (*getMainWindow)(struct KHHost* host, uint64_t* window);
    /* Shows a modal alert; *pressed becomes the number of the button that closed it. */
    KHErr (*showAlert)(struct KHHost* host, const KHAlert* alert, int32_t* pressed);
    /* Appends text (UTF-8) to the host's debug output. */
    KHErr (*debugOutput)(struct KHHost* host, const char* text);
    /* Shows the system's wait cursor over the host's windows until the host's next event. */
    KHErr (*showWaitCursor)(struct KHHost* host);
    /* Names a temporary file (path, UTF-8) that the add-on made beside a file that it replaces (held 1),
       and says when it has renamed or removed it (held 0): a host that a signal ends removes the
       temporary files still held first. KH_ERR_MEMFULL when the host can hold no more. A host whose
       table ends before this call removes none. */
    KHErr (*holdTemporaryFile)(struct KHHost* host, const char* path, uint8_t held);
} KHEnvironmentFunctions;

#ifdef __cplusplus
}
#endif

#endif
