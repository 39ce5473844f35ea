#include "about_dialog.h"

int32_t ShowAboutDialog(PluginMessage *)
{
  return 0;
}
