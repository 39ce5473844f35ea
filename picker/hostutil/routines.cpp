#include "routines.h"

#include "alerts.h"
#include "numbers.h"
#include "pointers.h"
#include "small.h"
#include "table_checks.h"
#include "text.h"

#define ROUTINE(name) reinterpret_cast<const void *>(&name)

extern "C" const void *const HostUtilityRoutines[] = {
    // Texts
    ROUTINE(ClearPString),
    ROUTINE(AppendCharsToPString),
    ROUTINE(AppendCharToPString),
    ROUTINE(SplitAtDecimalMark),
    ROUTINE(CopyByteBlock),
    ROUTINE(CopyByteBlockFwd),
    ROUTINE(CStringLengthShort),
    ROUTINE(AppendCString),
    ROUTINE(LowerAscii),
    ROUTINE(FindInCString),
    ROUTINE(FindInPString),
    ROUTINE(SubstituteCarets),
    ROUTINE(ReportErrorText),
    ROUTINE(AppendPString),
    ROUTINE(PrependPString),
    ROUTINE(PStringToCString),
    ROUTINE(CStringToPString),
    ROUTINE(SwapBytes32),
    // Numbers
    ROUTINE(IntegerPower),
    ROUTINE(LongToPString),
    ROUTINE(DoubleToPString),
    ROUTINE(PStringToLong),
    ROUTINE(PStringToDouble),
    // Global-memory pointers
    ROUTINE(NewPointer),
    ROUTINE(NewPointerFwdA),
    ROUTINE(NewPointerFwdB),
    ROUTINE(FreePointer),
    ROUTINE(FreePointerFwd),
    ROUTINE(PointerSize),
    ROUTINE(GlobalHandleOf),
    ROUTINE(LockGlobal),
    ROUTINE(UnlockGlobal),
    ROUTINE(FallbackHandleNewFwd),
    ROUTINE(FallbackHandleFromPointer),
    ROUTINE(GetFallbackError),
    ROUTINE(NoOperation),
    // Rectangles, ticks and small arithmetic
    ROUTINE(SetRect16),
    ROUTINE(OffsetRect16),
    ROUTINE(InsetRect16),
    ROUTINE(PointInRect16),
    ROUTINE(TickCount60),
    ROUTINE(RandomValue),
    ROUTINE(FixedRatio),
    // Alerts and dialog items
    ROUTINE(ShowStringAlert),
    ROUTINE(ShowStringAlertIcon),
    ROUTINE(CheckedRadioInRange),
    ROUTINE(MakeDefaultButton),
    ROUTINE(SelectItemText),
    ROUTINE(ShowItem),
    ROUTINE(HideItem),
    ROUTINE(ShowItemIf),
    ROUTINE(EnableItem),
    ROUTINE(DisableItem),
    ROUTINE(EnableItemIf),
    ROUTINE(ToggleCheckBox),
    ROUTINE(GetItemPString),
    ROUTINE(SetItemPString),
    ROUTINE(ReadItemLong),
    ROUTINE(AlertLongRange),
    ROUTINE(WriteItemDouble),
    ROUTINE(ReadItemDouble),
    ROUTINE(AlertDoubleRange),
    // Callback-table checks and warnings
    ROUTINE(HostBufferCallbacksUsable),
    ROUTINE(HostResourceCallbacksUsable),
    ROUTINE(TwoProcTableUsable),
    ROUTINE(ThreeProcTableUsable),
    ROUTINE(HostDescriptorCallbacksUsable),
    ROUTINE(HostValuePresentA),
    ROUTINE(HostValuePresentB),
    ROUTINE(ColorProcPresent),
    ROUTINE(WarnHostBufferCallbacks),
    ROUTINE(WarnHostResourceCallbacks),
    ROUTINE(WarnHostHandleCallbacks),
    ROUTINE(WarnTwoProcTable),
    ROUTINE(WarnThreeProcTable),
    ROUTINE(WarnHostDescriptorCallbacks),
    ROUTINE(WarnHostValueA),
    ROUTINE(WarnHostValueB),
    ROUTINE(WarnColorProc),
    ROUTINE(DerefTwice),
};
