/*
 * Builds a constant table of routine addresses, and runs none of the routines. Naming a routine
 * here makes this object file refer to it, so the linker has to find its definition for as long as
 * the table itself is kept. The entries are grouped by the header that declares them, and a
 * routine added to the library is carried by this table only once it has a line here.
 */
#include "routines.h"

#include "descriptor_check.h"
#include "handle_data.h"
#include "host_version.h"
#include "numbers.h"
#include "pointers.h"
#include "scripting.h"
#include "small.h"
#include "text.h"

// Turns a function's address into a plain data pointer, so that routines with different signatures
// fit one array. The cast needs a name with a single meaning: an overloaded function would not
// compile here.
#define ROUTINE(name) reinterpret_cast<const void *>(&name)

// A const array at namespace scope would be local to this file by default; extern gives it
// external linkage, and "C" a name without C++ decoration that the link can refer to. The array
// has no closing null entry, and its header declares it without a bound, so other files cannot
// learn its length from the declaration.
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
    // Handle and resource data
    ROUTINE(PStringFromHandleN),
    ROUTINE(PStringFromHandle),
    ROUTINE(CStringToHandle),
    ROUTINE(PStringToHandle),
    ROUTINE(VersionHandleToPString),
    ROUTINE(ReadVersionHandle),
    ROUTINE(AppendHandle),
    ROUTINE(AppendHandleIfEmpty),
    ROUTINE(LoadPStringResource),
    ROUTINE(LoadResourceToHandle),
    ROUTINE(FourCharCodeToCString),
    ROUTINE(CStringToFourCharCode),
    // Scripting parameters
    ROUTINE(HostDescriptorCallbacksUsable),
    ROUTINE(ScanScriptedParameters),
    ROUTINE(WriteEmptyDescriptor),
    ROUTINE(CloseDescriptorReader),
    ROUTINE(CloseDescriptorWriter),
    ROUTINE(PutDescriptorObject),
    ROUTINE(DialogsWanted),
    // Host identification
    ROUTINE(ReadHostVersion),
    ROUTINE(HostVersionFor),
    ROUTINE(HostVersionByKey),
    ROUTINE(SignatureFromName),
    ROUTINE(ReleaseKindFromFlags),
    ROUTINE(PlatformFromOs),
    ROUTINE(ClearHostVersion),
    ROUTINE(IsPlatformCode),
    ROUTINE(IsReleaseKind),
    ROUTINE(IsNonZero),
};
