#include "about_dialog.h"

#include "dialog_items.h"

int32_t ShowAboutDialog(PluginMessage *message)
{
  return RunModalDialog(message, "About Dialog", AboutDialogId, AboutDialogInit, nullptr);
}

int32_t AboutDialogInit(ADMDialogRef dialog)
{
  SetItemNotifyProc(dialog, OkItemId, AboutDialogOkNotify);
  return 0;
}

void AboutDialogOkNotify(ADMItemRef item, ADMNotifierRef notifier)
{
  ItemDefaultNotify(item, notifier);
}
