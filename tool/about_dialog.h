// The plug-in's about dialog.
#pragma once

#include "records.h"

// Gives the dialog's result; 0 while the dialog is still to come.
int32_t ShowAboutDialog(PluginMessage *message);
