// The report of a message's failure to the user.
#pragma once

#include "records.h"

// Shows nothing yet: the error dialog is still to come.
void ReportPluginError(PluginMessage *message, int32_t code);
