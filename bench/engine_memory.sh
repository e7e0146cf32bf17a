#!/usr/bin/env bash
# Peak resident memory of calc-eval for the heaviest inputs within the digit
# bound (and a few just past it). Usage: bench/engine_memory.sh [build-dir]
set -euo pipefail
BUILD_DIR="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
CALC="$BUILD_DIR/calc_eval/calc-eval"

inputs=(
  "200000!"
  "pow(2;3000000)"
  "pow(3;200000)*pow(7;100000)"
  "pow(10;999999)-1"
  "pow(9;1000000)*1"
  "pow(1.5;3000000)"
  "pow(10;999999)%7"
  "pow(2;4000000)"
  "250000!"
)
printf '%-32s %10s %8s\n' input peak_MiB seconds
for text in "${inputs[@]}"; do
  out=$( { /usr/bin/time -f '%M %e' "$CALC" "$text" >/dev/null; } 2>&1 )
  read -r kb secs <<<"$out"
  printf '%-32s %10.1f %8s\n' "$text" "$(awk -v k="$kb" 'BEGIN{print k/1024}')" "$secs"
done

# A radicand and a sum typed out in full: 900,000 digits through standard input.
nines=$(head -c 900000 /dev/zero | tr '\0' '9')
for text in "root($nines;2)" "$nines+$nines"; do
  out=$( { printf '%s\n' "$text" | /usr/bin/time -f '%M %e' "$CALC" >/dev/null; } 2>&1 )
  read -r kb secs <<<"$out"
  printf '%-32s %10.1f %8s\n' "${text:0:12}...(900k digits)" "$(awk -v k="$kb" 'BEGIN{print k/1024}')" "$secs"
done
