#!/usr/bin/env bash
# Fails when a built DLL holds an instruction that a Pentium III cannot run
# (SSE2 or later), outside the code of one library that may use them:
#   check-no-sse2.sh <dll> <linker-map> [<archive>]
# The linker's map tells which object each piece of code came from. Code from
# a member of <archive> may use SSE2, except in its link-once (COMDAT)
# sections: the linker keeps one copy of an inline function or template for
# the whole DLL, so that copy may be the one every other object calls.
set -uo pipefail
dll=$1 map=$2 library=${3:-}
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
[ -r "$map" ] || { echo "FAIL: $(basename "$dll"): no linker map $map"; exit 1; }
disassembly=$("$objdump" -d --no-show-raw-insn "$dll") || { echo "FAIL: cannot disassemble $dll"; exit 1; }
sections=""
if [ -n "$library" ]; then
  sections=$("$objdump" -h "$library") || { echo "FAIL: cannot read $library"; exit 1; }
fi

awk -v dll="$(basename "$dll")" -v library="$(basename "$library")" '
function number(hex,   n, i) {
  hex = tolower(hex); sub(/^0x/, "", hex); n = 0
  for (i = 1; i <= length(hex); i++) n = n * 16 + index("0123456789abcdef", substr(hex, i, 1)) - 1
  return n
}
function words(list, set,   w, n, i) { n = split(list, w, " "); for (i = 1; i <= n; i++) set[w[i]] = 1 }
BEGIN {
  # The SSE instructions on xmm registers; every other one with an xmm (or
  # wider) register is SSE2 or later.
  words("movss movaps movups movlps movhps movlhps movhlps movmskps movntps " \
        "addss addps subss subps mulss mulps divss divps sqrtss sqrtps rcpss rcpps rsqrtss rsqrtps " \
        "maxss maxps minss minps andps andnps orps xorps cmpss cmpps comiss ucomiss " \
        "shufps unpcklps unpckhps cvtsi2ss cvtsi2ssl cvtss2si cvttss2si cvtpi2ps cvtps2pi cvttps2pi", xmm_ok)
  n = split("eq lt le unord neq nlt nle ord", predicate, " ")
  for (i = 1; i <= n; i++) { xmm_ok["cmp" predicate[i] "ss"] = 1; xmm_ok["cmp" predicate[i] "ps"] = 1 }
  # MMX and the integer instructions that SSE added on mm registers.
  words("movd movq packsswb packssdw packuswb paddb paddw paddd paddsb paddsw paddusb paddusw " \
        "pand pandn por pxor pcmpeqb pcmpeqw pcmpeqd pcmpgtb pcmpgtw pcmpgtd pmaddwd pmulhw pmullw " \
        "psllw pslld psllq psrlw psrld psrlq psraw psrad psubb psubw psubd psubsb psubsw psubusb psubusw " \
        "punpckhbw punpckhwd punpckhdq punpcklbw punpcklwd punpckldq " \
        "pshufw pmaxsw pmaxub pminsw pminub pavgb pavgw psadbw pextrw pinsrw pmovmskb pmulhuw " \
        "maskmovq movntq cvtpi2ps cvtps2pi cvttps2pi", mm_ok)
  # Later instructions without vector registers.
  words("lfence mfence clflush clflushopt clwb movnti fisttp fisttps fisttpl fisttpll monitor mwait " \
        "popcnt lzcnt tzcnt crc32 movbe rdrand rdseed rdtscp xgetbv prefetchw prefetchwt1 " \
        "andn bextr blsi blsmsk blsr bzhi pdep pext mulx rorx sarx shlx shrx adcx adox vzeroupper vzeroall", later)
}
# objdump -h of the archive: the link-once sections of its members.
FILENAME == ARGV[1] {
  if (/: +file format /) { member = $1; sub(/:$/, "", member) }
  else if (/^ +[0-9]+ /) name = $2
  else if (/LINK_ONCE/) linkonce[member, name] = 1
  next
}
# The map: input sections with their address, size and object, as
# " name addr size object" or " name" with "addr size object" on the next line.
FILENAME == ARGV[2] {
  if (/^Linker script and memory map/) memory = 1
  if (!memory) next
  if (/^ [^ *]/ && NF == 1) { pending = $1; next }
  if (/^ [^ *]/ && NF >= 4 && $2 ~ /^0x/) { name = $1; address = $2; size = $3; object = $4 }
  else if (pending != "" && NF >= 3 && $1 ~ /^0x/ && $2 ~ /^0x/) { name = pending; address = $1; size = $2; object = $3 }
  else { pending = ""; next }
  pending = ""
  if (number(size) == 0) next
  count++; start[count] = number(address); end[count] = start[count] + number(size)
  section[count] = name; from[count] = object
  next
}
# The disassembly: "  address:<tab>mnemonic operands".
{
  if (split($0, part, "\t") < 2 || part[1] !~ /^ *[0-9a-f]+:$/) next
  instruction = part[2]
  while (instruction ~ /^(rep|repz|repe|repnz|repne|lock|data16|addr16|[c-gs]s) /) sub(/^[a-z0-9]+ +/, "", instruction)
  mnemonic = instruction; sub(/ .*/, "", mnemonic)
  if (instruction ~ /%[xyz]mm[0-9]|%k[0-7]/) ok = (mnemonic in xmm_ok)
  else if (instruction ~ /%mm[0-7]/) ok = (mnemonic in mm_ok)
  else ok = !(mnemonic in later)
  if (ok) next
  address = part[1]; gsub(/[ :]/, "", address); at = number(address)
  where = "no input section of the map"; allowed = 0
  for (i = 1; i <= count; i++) {
    if (at < start[i] || at >= end[i]) continue
    where = section[i] " of " from[i]
    # A member of the library is named "[folder/]library(member)".
    p = index(from[i], library "(")
    if (library != "" && p > 0 && (p == 1 || substr(from[i], p - 1, 1) == "/") && from[i] ~ /\)$/) {
      member = substr(from[i], p + length(library) + 1); sub(/\)$/, "", member)
      allowed = !((member, section[i]) in linkonce)
      if (!allowed) where = "link-once " where
    }
    break
  }
  if (allowed) next
  printf "FAIL: %s: 0x%s %s: not for a Pentium III (from %s)\n", dll, address, instruction, where
  failed = 1
}
END { exit failed }
' <(printf '%s\n' "$sections") "$map" <(printf '%s\n' "$disassembly")
