// The report of a message's failure to the user: the code is looked up in
// string list 16050, a list of code texts each followed by its message, and
// shown with the code as text in the host dialog "Error Dialog".
#pragma once

#include <stddef.h>

#include "records.h"
#include "resource.h"

const int32_t ErrorStringList = IDS_ERROR_LIST;
const int32_t ErrorDialogId = IDD_ERROR;
// The message for every code that matches no code text of the list.
const int16_t CatchAllMessageIndex = 12;
// A code that ends a message without a report.
const int32_t StopCode = FourCharCode("STOP");

// The error dialog's user data.
struct ErrorDialogText
{
  char messageText[256];  // the message from the string list
  char codeText[16];      // the code as text
};
static_assert(offsetof(ErrorDialogText, codeText) == 256, "the code text follows the message");
static_assert(sizeof(ErrorDialogText) == 272, "ErrorDialogText");

// Shows the code's message and the code, unless the code is 0 or 'STOP' or
// one of the "ADM Basic", "ADM Dialog", "ADM Item" and "AI User" suites is
// not held. The code itself is left to the caller.
void ReportPluginError(PluginMessage *message, int32_t code);
// Runs dialog 16051 modally with the two texts; always 0.
int32_t ShowErrorDialog(PluginMessage *message, ErrorDialogText *text);
// Gives OK its notify procedure and items 2 and 3 the message and the code.
int32_t ErrorDialogInit(ADMDialogRef dialog);
// OK does what the host does for it: it ends the dialog.
void ErrorDialogOkNotify(ADMItemRef item, ADMNotifierRef notifier);

// The code in decimal, as the host writes a real number without decimals,
// into a CString of at most 15 characters.
void ErrorNumberToCString(int32_t code, char *text);
// The code that a numeric code text stands for: the host's reading of it as a
// real number, made whole toward zero, its low 16 bits taken as a signed
// number; 0 when the host cannot read it. text, a CString in a buffer of 256
// bytes, is left as a PString. The code goes into number and is the result.
int32_t CStringToErrorNumber(char *text, int32_t *number);
// The four characters behind a PString's length byte, the first of them in
// the most significant byte.
int32_t PStringToFourCharCode(const unsigned char *text);
// The PString of length 4 of the code's characters, most significant first,
// in 5 bytes.
void FourCharCodeToPString(int32_t code, unsigned char *text);
