// The host's modal dialogs: a dialog defined by a resource module, driven by one item callback.
//
// The host keeps every item's value, text, enabled state and modified flag; the callback reads and
// sets them through the calls below while the dialog is open. A call on a dialog that is not open,
// or on an item that it does not have, does nothing (a get gives 0).
#pragma once

#include "DialogFunctions.h"
#include "GS/UniString.h"
#include "RS/ResourceModule.h"

// Messages that a dialog's callback receives.
constexpr short DG_MSG_INIT = KH_DIALOG_MSG_INIT;   // the dialog opens; item is 0
constexpr short DG_MSG_CLOSE = KH_DIALOG_MSG_CLOSE; // the dialog closes; item is the one that closes it
constexpr short DG_MSG_CLICK = KH_DIALOG_MSG_CLICK; // a button, check box, radio button, icon or static text
constexpr short DG_MSG_CHANGE = KH_DIALOG_MSG_CHANGE; // an item's value was changed by the user
constexpr short DG_MSG_TRACK = KH_DIALOG_MSG_TRACK;   // a slider is being dragged
constexpr short DG_MSG_UPDATE = KH_DIALOG_MSG_UPDATE; // the host asks for the values to be brought up to date

using DGUserData = Int64;
using DGMessageData = Int64;

// Returns an item number to close the dialog with that item, 0 to keep it open. The answer to
// DG_MSG_CLOSE is the closing item again.
using DGDialCallBack = short (*)(short message, short dialogId, short item, DGUserData userData,
                                 DGMessageData messageData);

// Lets the next dialog open at the place its resource gives.
void DGResetDialogRectangles();
// Runs dialog `resourceId` of `module` modally and returns the item that closed it; 0 when the
// host could not show it (no such dialog, no host). `dialogId` in the callback names this dialog.
short DGModalDialog(GSResModule module, short resourceId, GSResModule iconModule, DGDialCallBack callback,
                    DGUserData userData);
// Switches delivery of `message` for `item` on or off (item 0 and message 0: the host's default set).
void DGEnableMessage(short dialogId, short item, short message, bool enable);

void DGSetItemText(short dialogId, short item, const GS::UniString& text);
GS::UniString DGGetItemText(short dialogId, short item);
// Check boxes, radio buttons, pop-ups (1 to the entry count), sliders and integer edits.
void DGSetItemValLong(short dialogId, short item, Int32 value);
Int32 DGGetItemValLong(short dialogId, short item);
// Real edits.
void DGSetItemValDouble(short dialogId, short item, double value);
double DGGetItemValDouble(short dialogId, short item);
void DGSetItemEnable(short dialogId, short item, bool enable);
bool DGIsItemEnabled(short dialogId, short item);
// Whether the user changed the item's value since the dialog opened.
bool DGModified(short dialogId, short item);
