#!/usr/bin/env bash
# Checks a built plug-in DLL for what a user's machine and the host need:
#   check-release.sh [--sse2-library <archive>] <dll> <linker-map> <budget-bytes> <export>...
# where each export is "name" or "name:ordinal". It must be a PE32 i386 DLL
# exporting exactly the given names (at the given ordinals), importing only
# Windows system DLLs and msvcrt.dll and nothing that Windows XP lacks, with
# a subsystem version from 4.0 to 5.1, no larger than the budget, and with no
# instruction that a Pentium III lacks outside the code of <archive>
# (check-no-sse2.sh).
set -uo pipefail
library=""
if [ "${1:-}" = --sse2-library ]; then library=$2; shift 2; fi
dll=$1 map=$2 budget=$3
shift 3
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
fail=0
bad() { echo "FAIL: $(basename "$dll"): $*"; fail=1; }

headers=$("$objdump" -p "$dll") || { echo "FAIL: cannot read $dll"; exit 1; }

grep -q 'file format pei-i386' <<<"$headers" || bad "not a PE i386 file"
grep -qE '^Magic\s+010b\s+\(PE32\)' <<<"$headers" || bad "not PE32"
grep -qE '^\s+DLL$' <<<"$headers" || bad "not a DLL"

major=$(awk '/^MajorSubsystemVersion/ {print $2}' <<<"$headers")
minor=$(awk '/^MinorSubsystemVersion/ {print $2}' <<<"$headers")
version=$((major * 100 + minor))
if [ "$version" -lt 400 ] || [ "$version" -gt 501 ]; then
  bad "subsystem version $major.$minor is outside 4.0 to 5.1"
fi

# Exports: "[ n] name" rows give the ordinal as base + n.
base=$(awk '/Ordinal Base/ {print $NF; exit}' <<<"$headers")
exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" |
  sed -nE 's/^\s*\[\s*([0-9]+)\]\s+(\S+)$/\2:\1/p' |
  awk -F: -v base="${base:-1}" '{print $1 ":" ($2 + base)}' | sort)
want=""
for e in "$@"; do
  if [[ $e == *:* ]]; then
    want+="$e"$'\n'
  else
    ordinal=$(awk -F: -v n="$e" '$1 == n {print $2; exit}' <<<"$exports")
    want+="$e:${ordinal:-?}"$'\n'
  fi
done
want=$(sed '/^$/d' <<<"$want" | sort)
[ "$exports" = "$want" ] || bad "exports are [$(echo $exports)], expected [$(echo $want)]"

# Imports: only system DLLs, and no function that came after Windows XP
# (the ones that MinGW's runtime libraries are known to reach for).
allowed='^(kernel32|user32|advapi32|shell32|gdi32|comctl32|comdlg32|version|msvcrt|ole32|oleaut32|shlwapi)\.dll$'
imports=$(sed -n '/The Import Tables/,/The Export Tables/p' <<<"$headers")
while read -r name; do
  [ -z "$name" ] && continue
  grep -qiE "$allowed" <<<"$name" || bad "imports $name"
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$imports")
later='^(GetTickCount64|InitializeSRWLock|AcquireSRWLock\w*|ReleaseSRWLock\w*|TryAcquireSRWLock\w*|InitializeConditionVariable|SleepConditionVariable\w*|WakeConditionVariable|WakeAllConditionVariable|InitOnce\w*|FlsAlloc|FlsFree|FlsGetValue|FlsSetValue|GetSystemTimePreciseAsFileTime|CreateEventExA|CreateEventExW|CreateMutexExA|CreateMutexExW|CreateSemaphoreExW|GetCurrentProcessorNumber|WaitOnAddress|WakeByAddress\w*)$'
while read -r function; do
  grep -qE "$later" <<<"$function" && bad "imports $function, which Windows XP lacks"
done < <(awk 'NF == 3 && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ {print $3}' <<<"$imports")

size=$(stat -c %s "$dll")
[ "$size" -le "$budget" ] || bad "$size bytes, over the budget of $budget"

"$(dirname "$0")/check-no-sse2.sh" "$dll" "$map" "$library" || fail=1

[ "$fail" -eq 0 ] && echo "ok: $(basename "$dll"): $size of $budget bytes; exports: $(echo $exports)"
exit "$fail"
