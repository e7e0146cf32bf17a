#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Peak resident memory and time of calc-eval for the heaviest inputs within
# the digit bound, a few just past it, and long adversarial texts (each text
# goes through standard input). Usage: bench/engine_memory.sh [build-dir]
set -euo pipefail
BUILD_DIR="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
CALC="$BUILD_DIR/calc_eval/calc-eval"
TEXTS=$(mktemp -d)
trap 'rm -rf "$TEXTS"' EXIT

# name, then a Python expression for the text.
texts=(
  "200000!" "'200000!'"
  "pow(2;3000000)" "'pow(2;3000000)'"
  "pow(3;200000)*pow(7;100000)" "'pow(3;200000)*pow(7;100000)'"
  "pow(10;999999)-1" "'pow(10;999999)-1'"
  "pow(9;1000000)*1" "'pow(9;1000000)*1'"
  "pow(1.5;3000000)" "'pow(1.5;3000000)'"
  "pow(10;999999)%7" "'pow(10;999999)%7'"
  "pow(2;4000000)" "'pow(2;4000000)'"
  "250000!" "'250000!'"
  "pow(1.0000001;23025860000000)" "'pow(1.0000001;23025860000000)'"
  "root(9x900000;2)" "'root('+'9'*900000+';2)'"
  "9x900000+9x900000" "'9'*900000+'+'+'9'*900000"
  "pow(10;999999)+ x66666" "'+'.join(['pow(10;999999)']*66666)"
  "pow(10;999999)%2+ x1000" "'+'.join(['pow(10;999999)%2']*1000)"
  "pow(10;999990)%pow(10;999991)+ x10000" "'+'.join(['pow(10;999990)%pow(10;999991)']*10000)"
  "9* x500000" "'*'.join(['9']*500000)"
  "3! x333333" "'3!'*333333"
  "23!* x30000" "'*'.join(['23!']*30000)"
  "pow(7;1000)* x1200" "'*'.join(['pow(7;1000)']*1200)"
  "pow(10;999990) *1 x20000" "'pow(10;999990)'+'*1'*20000"
  "pow(10;999990) +0.5 x20000" "'pow(10;999990)'+'+0.5'*20000"
  "1! x500000 (1 MB)" "'1!'*500000"
  "1! x5000000 (10 MB)" "'1!'*5000000"
  "9 x10000000 (lone, 10 MB)" "'9'*10000000"
  "-0.0..01%100" "'-0.'+'0'*999998+'1%100'"
)
printf '%-40s %10s %8s  %s\n' input peak_MiB seconds result
for ((k = 0; k < ${#texts[@]}; k += 2)); do
  name=${texts[k]}
  python3 -c "print(${texts[k + 1]})" >"$TEXTS/text"
  # calc-eval exits with 1 when a result is not a number; only time's line
  # is read.
  out=$( { /usr/bin/time -f '%M %e' "$CALC" <"$TEXTS/text" >"$TEXTS/result"; } 2>&1 | tail -n 1 || true)
  read -r kb secs <<<"$out"
  printf '%-40s %10.1f %8s  %s\n' "$name" \
    "$(awk -v k="$kb" 'BEGIN{print k/1024}')" "$secs" "$(head -c 24 "$TEXTS/result")"
done
