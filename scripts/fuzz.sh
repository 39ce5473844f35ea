#!/usr/bin/env bash
# Builds the libFuzzer targets of the text and number routines natively with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/, then
# runs each target for a bounded time (seconds per target, default 60):
#   scripts/fuzz.sh [seconds]
# A finding stops its target and leaves the input in build-fuzz/; the script
# then fails. The corpora grow in build-fuzz/corpus/ from run to run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
out=build-fuzz

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: run scripts/setup.sh" >&2
  exit 1
fi

flags=(-std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Wall -Wextra -Ipicker)
sources=(picker/hostutil/text.cpp picker/hostutil/numbers.cpp)
targets=(text numbers)

mkdir -p "$out"
for target in "${targets[@]}"; do
  clang++ "${flags[@]}" "fuzz/${target}_fuzz.cpp" "${sources[@]}" -o "$out/${target}_fuzz"
done

status=0
for target in "${targets[@]}"; do
  mkdir -p "$out/corpus/$target"
  echo "== $target: $seconds s"
  if ! "$out/${target}_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$out/${target}-" "$out/corpus/$target" 2>"$out/${target}.log"; then
    status=1
    echo "== $target: finding, see $out/${target}.log"
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)' "$out/${target}.log" || true
done
exit "$status"
