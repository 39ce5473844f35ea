#include "error_report.h"

#include <math.h>

#include "dialog_items.h"
#include "suites.h"
#include "text_helpers.h"

namespace {

const int32_t kLookupBufferSize = 256;
const int32_t kCodeTextLength = sizeof(ErrorDialogText::codeText) - 1;

// The suites and entries the report calls itself; those of the dialog are
// tested where they are called.
bool ReportSuitesHeld()
{
  if (!ADMBasicHolder || !ADMDialogHolder || !ADMItemHolder || !AIUserHolder)
    return false;
  return ADMBasic()->getIndexString && AIUser()->realToPString && AIUser()->pStringToReal;
}

// Entry index of the string list as a CString in text (size bytes); false
// when the host reports a failure.
bool FetchErrorString(PluginRef plugin, int16_t index, char *text, int32_t maxLength, int32_t size)
{
  text[0] = 0;
  if (ADMBasic()->getIndexString(plugin, ErrorStringList, index, text, maxLength) != NoErrorCode)
    return false;
  text[size - 1] = 0;
  return true;
}

// The code a code text of the list stands for: a number when it begins with
// "-" or a digit, else its first four characters.
int32_t CodeOfCodeText(char *text)
{
  if (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))
  {
    int32_t number = 0;
    return CStringToErrorNumber(text, &number);
  }
  return PStringToFourCharCode(CStringToPStringInPlace(text));
}

// The index of the code's message: the entry behind its code text, or the
// entry before the empty one that ends the list. A code text that the host
// fails to give cannot be read, so the lookup ends there and the code counts
// as one of no pair; so it does when the list has no end within the 16-bit
// indexes.
int16_t MessageIndexOfCode(PluginRef plugin, int32_t code)
{
  // Zeroed once, so that no byte of it is ever read unset.
  char text[kLookupBufferSize] = {};
  for (int16_t index = 1; index < INT16_MAX; index = static_cast<int16_t>(index + 2))
  {
    if (!FetchErrorString(plugin, index, text, kLookupBufferSize - 1, kLookupBufferSize))
      return CatchAllMessageIndex;
    if (!text[0])
      return static_cast<int16_t>(index - 1);
    if (CodeOfCodeText(text) == code)
      return static_cast<int16_t>(index + 1);
  }
  return CatchAllMessageIndex;
}

// A code from -65536 to 65535 in decimal, any other as its four characters
// in reading order (empty when the first of them is a zero byte).
void CodeToText(int32_t code, char *text)
{
  uint32_t upper = static_cast<uint32_t>(code) >> 16;
  if (upper == 0 || upper == 0xFFFF)
  {
    ErrorNumberToCString(code, text);
    return;
  }
  unsigned char *pstring = reinterpret_cast<unsigned char *>(text);
  FourCharCodeToPString(code, pstring);
  PStringToCStringInPlace(pstring);
}

// A real number made whole toward zero, reduced to its low 16 bits as a
// signed number. The reduction is exact for every real, so that one beyond
// the 32-bit range reduces as its whole value would; not a number gives 0.
int32_t SignedLow16Bits(float value)
{
  double whole = value > 0 ? floor(value) : ceil(value);
  double low = fmod(whole, 65536.0);
  if (low != low)
    return 0;
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(low)));
}

}  // namespace

void ReportPluginError(PluginMessage *message, int32_t code)
{
  if (code == NoErrorCode || code == StopCode)
    return;
  if (!ReportSuitesHeld())
    return;
  PluginRef plugin = message->pluginRef;
  int16_t messageIndex = MessageIndexOfCode(plugin, code);
  ErrorDialogText text;
  if (!FetchErrorString(plugin, messageIndex, text.messageText, sizeof text.messageText, sizeof text.messageText))
    return;
  CodeToText(code, text.codeText);
  ShowErrorDialog(message, &text);
}

int32_t ShowErrorDialog(PluginMessage *message, ErrorDialogText *text)
{
  RunModalDialog(message, "Error Dialog", ErrorDialogId, ErrorDialogInit, text);
  return 0;
}

int32_t ErrorDialogInit(ADMDialogRef dialog)
{
  SetItemNotifyProc(dialog, OkItemId, ErrorDialogOkNotify);
  const ErrorDialogText *text = static_cast<const ErrorDialogText *>(DialogUserData(dialog));
  if (!text)
    return 0;
  SetItemText(dialog, IDC_ERROR_MESSAGE, text->messageText);
  SetItemText(dialog, IDC_ERROR_CODE, text->codeText);
  return 0;
}

void ErrorDialogOkNotify(ADMItemRef item, ADMNotifierRef notifier)
{
  ItemDefaultNotify(item, notifier);
}

void ErrorNumberToCString(int32_t code, char *text)
{
  unsigned char *pstring = reinterpret_cast<unsigned char *>(text);
  pstring[0] = 0;
  const AIUserSuite *user = AIUser();
  if (user && user->realToPString)
    user->realToPString(static_cast<float>(code), 0, pstring);
  if (pstring[0] > kCodeTextLength)
    pstring[0] = kCodeTextLength;  // the zero stays within the code text
  PStringToCStringInPlace(pstring);
}

int32_t CStringToErrorNumber(char *text, int32_t *number)
{
  float value = 0;  // what a text the host cannot read stands for
  unsigned char *pstring = CStringToPStringInPlace(text);
  const AIUserSuite *user = AIUser();
  if (pstring && user && user->pStringToReal)
    user->pStringToReal(pstring, &value);
  *number = SignedLow16Bits(value);
  return *number;
}

int32_t PStringToFourCharCode(const unsigned char *text)
{
  return static_cast<int32_t>(static_cast<uint32_t>(text[1]) << 24 | static_cast<uint32_t>(text[2]) << 16 |
                              static_cast<uint32_t>(text[3]) << 8 | static_cast<uint32_t>(text[4]));
}

void FourCharCodeToPString(int32_t code, unsigned char *text)
{
  uint32_t bits = static_cast<uint32_t>(code);
  text[0] = 4;
  text[1] = static_cast<unsigned char>(bits >> 24);
  text[2] = static_cast<unsigned char>(bits >> 16);
  text[3] = static_cast<unsigned char>(bits >> 8);
  text[4] = static_cast<unsigned char>(bits);
}
