// Where the picker's dialogs belong once they are placed over their owner: a
// dialog without a system menu is centred across the owner's client area
// less two thirds of a caption button, with a third of the free height above
// it (for an owner well inside the screen).
#pragma once

#include <windows.h>

inline POINT PlacedOverOwner(HWND owner, const RECT &frame)
{
  RECT client;
  GetClientRect(owner, &client);
  MapWindowPoints(owner, nullptr, reinterpret_cast<POINT *>(&client), 2);
  const int allowance = GetSystemMetrics(SM_CXSIZE) - GetSystemMetrics(SM_CXSIZE) / 3;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  return POINT{(client.right - client.left - width) / 2 + client.left - allowance,
               (client.bottom - client.top - height) / 3 + client.top};
}
