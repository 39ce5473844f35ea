// The plug-in's about dialog: dialog resource 16050, shown modally through
// the host's dialog manager for "SP Interface"/"About".
#pragma once

#include "records.h"
#include "resource.h"

const int32_t AboutDialogId = IDD_ABOUT;

// Gives the host's result of the dialog.
int32_t ShowAboutDialog(PluginMessage *message);
// Gives OK its notify procedure; sets no text.
int32_t AboutDialogInit(ADMDialogRef dialog);
// OK does what the host does for it: it ends the dialog.
void AboutDialogOkNotify(ADMItemRef item, ADMNotifierRef notifier);
