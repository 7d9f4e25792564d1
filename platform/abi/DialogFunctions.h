/* The host's modal dialogs and its system file dialog.
 *
 * The add-on passes a dialog's definition from its own resources as plain records; the host keeps
 * every item's value, text, enabled state and modified flag while the dialog is open and calls the
 * add-on's callback with the dialog messages. The records are the add-on's and are read only during
 * the call that receives them. */
#ifndef KUBRO_ABI_DIALOG_FUNCTIONS_H
#define KUBRO_ABI_DIALOG_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

/* Item kinds. */
#define KH_ITEM_BUTTON 1
#define KH_ITEM_GROUPBOX 2
#define KH_ITEM_STATICTEXT 3
#define KH_ITEM_POPUP 4
#define KH_ITEM_CHECKBOX 5
#define KH_ITEM_RADIOBUTTON 6
#define KH_ITEM_SLIDER 7
#define KH_ITEM_INTEGEREDIT 8
#define KH_ITEM_REALEDIT 9
#define KH_ITEM_ICON 10

typedef struct KHDialogItem {
    int32_t kind; /* KH_ITEM_... */
    int16_t x, y, width, height;
    const char* text;           /* UTF-8; label, button text or static text */
    const char* tooltip;        /* UTF-8; empty: none */
    const char* const* entries; /* pop-up entries, values 1, 2, ... */
    int32_t entryCount;
    int32_t radioGroup;
    double minimum; /* slider values and edit ranges; both 0: no range */
    double maximum;
    int32_t icon;
    int32_t style;
} KHDialogItem;

typedef struct KHDialogDefinition {
    int32_t number; /* the resource number */
    const char* title;
    int16_t x, y, width, height;
    const KHDialogItem* items; /* item 1 first */
    int32_t itemCount;
} KHDialogDefinition;

/* Messages that the callback receives. */
#define KH_DIALOG_MSG_INIT 1    /* the dialog opens; item is 0 */
#define KH_DIALOG_MSG_CLOSE 3   /* the dialog closes; item is the one that closes it */
#define KH_DIALOG_MSG_CLICK 4   /* a button, check box, radio button, icon or static text was clicked */
#define KH_DIALOG_MSG_CHANGE 6  /* an item's value was changed by the user */
#define KH_DIALOG_MSG_TRACK 7   /* a slider is being dragged */
#define KH_DIALOG_MSG_UPDATE 10 /* the host asks for the dialog's values to be brought up to date */

/* What a callback answers besides an item number or 0: the add-on failed inside it, and the host
 * ends the dialog at once with closing item 0. */
#define KH_DIALOG_ABORT (-32768)

/* The add-on's item callback with its own context: returns an item number to close the dialog with
 * it, 0 to keep it open, or KH_DIALOG_ABORT. */
typedef int16_t (*KHDialogCallback)(void* context, int16_t message, int16_t dialogId, int16_t item);

/* File dialog types. */
#define KH_FILEDIALOG_OPENFILE 0
#define KH_FILEDIALOG_SAVE 1
#define KH_FILEDIALOG_OPENFOLDER 2

/* The number of the file type of programs (files that may be executed, whatever their names), which
 * has no MIME text: a file dialog's filter gives it as "8". */
#define KH_FILETYPE_PROGRAM 8

typedef struct KHFileDialogRequest {
    int32_t type; /* KH_FILEDIALOG_... */
    const char* title;
    const char* const*
        filters; /* one text per filter (a MIME text or the type's number), first shown first */
    int32_t filterCount;
} KHFileDialogRequest;

typedef struct KHDialogFunctions {
    uint32_t size;
    /* Lets the next dialog open where its definition places it. */
    KHErr (*resetDialogRectangles)(struct KHHost* host);
    /* Runs the dialog modally; *closingItem becomes the item that closed it, 0 when the dialog
     * could not be answered. */
    KHErr (*modalDialog)(struct KHHost* host, const KHDialogDefinition* definition, KHDialogCallback callback,
                         void* context, int16_t* closingItem);
    /* Item 0: every item; message 0: the host's default set (the update message). */
    KHErr (*enableMessage)(struct KHHost* host, int16_t dialogId, int16_t item, int16_t message,
                           uint8_t enable);
    KHErr (*setItemText)(struct KHHost* host, int16_t dialogId, int16_t item, const char* text);
    /* UTF-8 into the buffer, cut at a character boundary and NUL-terminated; *length is the full
     * length in bytes. */
    KHErr (*getItemText)(struct KHHost* host, int16_t dialogId, int16_t item, char* buffer, int32_t capacity,
                         int32_t* length);
    KHErr (*setItemValue)(struct KHHost* host, int16_t dialogId, int16_t item, double value);
    KHErr (*getItemValue)(struct KHHost* host, int16_t dialogId, int16_t item, double* value);
    KHErr (*setItemEnable)(struct KHHost* host, int16_t dialogId, int16_t item, uint8_t enable);
    KHErr (*isItemEnabled)(struct KHHost* host, int16_t dialogId, int16_t item, uint8_t* enabled);
    /* Whether the item's value or text changed after the dialog's opening message was answered. */
    KHErr (*isItemModified)(struct KHHost* host, int16_t dialogId, int16_t item, uint8_t* modified);
    /* *confirmed becomes 1 with the chosen path (UTF-8, native) in path, 0 when the user cancelled. */
    KHErr (*fileDialog)(struct KHHost* host, const KHFileDialogRequest* request, char* path, int32_t pathSize,
                        uint8_t* confirmed);
} KHDialogFunctions;

#ifdef __cplusplus
}
#endif

#endif
