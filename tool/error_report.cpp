#include "error_report.h"

void ReportPluginError(PluginMessage *, int32_t)
{
}
