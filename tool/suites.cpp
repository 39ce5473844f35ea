/*
 * Borrows the host's suites for the outermost message and gives them back when it ends. Both loops
 * walk one table that pairs a suite's name and version with a global holder. A nesting count lets
 * a message sent from inside another use the suites already held. Each acquire needs its release,
 * even after a failure, or the count never returns to 0.
 */
#include "suites.h"

#include <stdio.h>

const void *SPBlocksHolder = nullptr;
const void *SPAccessHolder = nullptr;
const void *AIPluginHolder = nullptr;
const void *AIMdMemoryHolder = nullptr;
const void *AIRealMathHolder = nullptr;
const void *AIArtHolder = nullptr;
const void *AIUserHolder = nullptr;
const void *AIPathHolder = nullptr;
const void *AIPathStyleHolder = nullptr;
const void *AIUndoHolder = nullptr;
const void *AIToolHolder = nullptr;
const void *ADMBasicHolder = nullptr;
const void *ADMDialogHolder = nullptr;
const void *ADMItemHolder = nullptr;
const void *ADMIconHolder = nullptr;
const void *ADMTrackerHolder = nullptr;

int16_t SuiteNestingCount = 0;

// SP Blocks must stay in the first row, since HandleShutdown takes SuiteTable[0] for it. A version
// must match the entry positions that the suite's record in records.h assumes.
const SuiteTableEntry SuiteTable[SuiteTableSize] = {
    {"SP Blocks Suite", 2, &SPBlocksHolder},
    {"SP Access Suite", 3, &SPAccessHolder},
    {"AI Plugin Suite", 3, &AIPluginHolder},
    {"AI MdMemory Suite", 1, &AIMdMemoryHolder},
    {"AI Real Math Suite", 1, &AIRealMathHolder},
    {"AI Art Suite", 12, &AIArtHolder},
    {"AI User Suite", 6, &AIUserHolder},
    {"AI Path Suite", 6, &AIPathHolder},
    {"AI Path Style Suite", 8, &AIPathStyleHolder},
    {"AI Undo Suite", 4, &AIUndoHolder},
    {"AI Tool Suite", 9, &AIToolHolder},
    {"ADM Basic Suite", 2, &ADMBasicHolder},
    {"ADM Dialog Suite", 5, &ADMDialogHolder},
    {"ADM Item Suite", 7, &ADMItemHolder},
    {"ADM Icon Suite", 1, &ADMIconHolder},
    {"ADM Tracker Suite", 1, &ADMTrackerHolder},
};

namespace {

// Tells the user which suite the host refused, once the alert can be shown.
void AlertRefusedSuite(int32_t code, const SuiteTableEntry &row)
{
  // The twelfth row fills this holder, so a refusal in an earlier row normally finds it null and
  // shows no alert.
  const ADMBasicSuite *basic = ADMBasic();
  if (!basic || !basic->messageAlert)
    return;
  // The runtime's own formatter: it leaves the text unterminated only when it
  // does not fit, which the last byte then mends.
  char text[256];
  _snprintf(text, sizeof text, "Error: %d, suite: %s, version: %d!", static_cast<int>(code), row.name,
           static_cast<int>(row.version));
  text[sizeof text - 1] = 0;
  basic->messageAlert(text);
}

}  // namespace

int32_t AcquireHostSuites(const HostBasicSuite *basicSuite)
{
  int32_t code = NoErrorCode;
  if (SuiteNestingCount == 0)
  {
    for (const SuiteTableEntry &row : SuiteTable)
    {
      code = basicSuite->acquireSuite(row.name, row.version, row.holder);
      if (code != NoErrorCode)
      {
        AlertRefusedSuite(code, row);
        break;
      }
    }
  }
  // Counted even after a refusal: PluginMain releases whatever the code was, and that release
  // starts with the rows taken before the refused one.
  SuiteNestingCount = static_cast<int16_t>(SuiteNestingCount + 1);
  return code;
}

int32_t ReleaseHostSuites(const HostBasicSuite *basicSuite)
{
  int32_t code = NoErrorCode;
  // A nested call arrives with 2 or more and only counts down, leaving the suites to the outer
  // message.
  if (SuiteNestingCount == 1)
  {
    for (const SuiteTableEntry &row : SuiteTable)
    {
      code = basicSuite->releaseSuite(row.name, row.version);
      if (code != NoErrorCode)
        break;  // this row and the later ones keep what they hold
      *row.holder = nullptr;
    }
  }
  SuiteNestingCount = static_cast<int16_t>(SuiteNestingCount - 1);
  return code;
}
