#include "dialog_items.h"

#include "suites.h"

namespace {

// Item itemId of the dialog, or null when the host has no way to find it or
// no such item: a missing item gets nothing set.
ADMItemRef DialogItem(ADMDialogRef dialog, int32_t itemId)
{
  const ADMDialogSuite *dialogs = ADMDialog();
  if (!dialogs || !dialogs->getItem)
    return nullptr;
  return dialogs->getItem(dialog, itemId);
}

}  // namespace

int32_t RunModalDialog(PluginMessage *message, const char *name, int32_t dialogId, ADMDialogInitProc init,
                       void *userData)
{
  const ADMDialogSuite *dialogs = ADMDialog();
  if (!dialogs || !dialogs->modal)
    return SuiteNotFoundCode;
  return dialogs->modal(message->pluginRef, name, dialogId, 0, init, userData, 0);
}

void *DialogUserData(ADMDialogRef dialog)
{
  const ADMDialogSuite *dialogs = ADMDialog();
  if (!dialogs || !dialogs->getUserData)
    return nullptr;
  return dialogs->getUserData(dialog);
}

void SetItemNotifyProc(ADMDialogRef dialog, int32_t itemId, ADMItemNotifyProc proc)
{
  ADMItemRef item = DialogItem(dialog, itemId);
  const ADMItemSuite *items = ADMItem();
  if (item && items && items->setNotifyProc)
    items->setNotifyProc(item, proc);
}

void SetItemText(ADMDialogRef dialog, int32_t itemId, const char *text)
{
  ADMItemRef item = DialogItem(dialog, itemId);
  const ADMItemSuite *items = ADMItem();
  if (item && items && items->setText)
    items->setText(item, text);
}

void ItemDefaultNotify(ADMItemRef item, ADMNotifierRef notifier)
{
  const ADMItemSuite *items = ADMItem();
  if (items && items->defaultNotify)
    items->defaultNotify(item, notifier);
}
