// Routines that the picker file carries although no path of the plug-in calls
// them. This table names them so that the linker keeps them; the DLL's link
// line asks for the table by name.
#include "about_box.h"
#include "parameter_dialog.h"
#include "suite_holders.h"

extern "C" const void *const PickerCarriedRoutines[] = {
    reinterpret_cast<const void *>(RunParameterDialog),
    reinterpret_cast<const void *>(AboutBoxProc),
    reinterpret_cast<const void *>(ReleaseHostSuiteHolders),
    reinterpret_cast<const void *>(PluginInstanceHandle),
};
