// The calls of the host's dialog manager that the plug-in's dialogs make,
// each through the suite held for the current message. A suite or entry that
// the host left empty makes the call do nothing.
#pragma once

#include "records.h"

// The OK button of both dialogs.
const int32_t OkItemId = 1;

// Runs the plug-in's dialog resource modally under the given name; init is
// called with the dialog before it shows. The host's result, or 'S!Fd' when
// there is no modal entry.
int32_t RunModalDialog(PluginMessage *message, const char *name, int32_t dialogId, ADMDialogInitProc init,
                       void *userData);
// The user data that RunModalDialog gave the dialog.
void *DialogUserData(ADMDialogRef dialog);
void SetItemNotifyProc(ADMDialogRef dialog, int32_t itemId, ADMItemNotifyProc proc);
void SetItemText(ADMDialogRef dialog, int32_t itemId, const char *text);
// What the host does for the item by default: OK ends the dialog.
void ItemDefaultNotify(ADMItemRef item, ADMNotifierRef notifier);
