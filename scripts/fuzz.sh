#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes every target of fuzz/ with libFuzzer for SECONDS each (default 60):
#   scripts/fuzz.sh [SECONDS]
# Builds them with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ (FUZZ_BUILD_DIR), and runs each
# over a scratch copy of its corpus in build-fuzz/runs/<target>/, so that the
# inputs it finds stay out of the repository. A crash, a broken rule, a
# sanitizer report, a timeout or running out of memory ends the run with a
# non-zero status; the input that caused it is written to
# build-fuzz/findings/<target>/ and its path printed. docs/fuzzing.md tells
# how a finding becomes a corpus file.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SECONDS_EACH="${1:-60}"
if ! [[ "$SECONDS_EACH" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi
FUZZ_DIR="${FUZZ_BUILD_DIR:-$ROOT_DIR/build-fuzz}"
TARGETS=(engine entry_model calc_eval_input view_settings history_file)
# The longest input of each target: its own bound (fuzz/*_fuzzer.cpp) and a
# little more, for libFuzzer to learn where that bound lies.
declare -A MAX_LEN=([engine]=300 [entry_model]=600 [calc_eval_input]=1024
  [view_settings]=4200 [history_file]=8192)

# clang, and libFuzzer's runtime (libclang_rt.fuzzer*.a) with the sanitizers'.
ensure_packages clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S "$ROOT_DIR" -B "$FUZZ_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_FUZZ=ON -DQUORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$FUZZ_DIR" -j "$JOBS" --target "${TARGETS[@]/%/_fuzzer}"

# Halt on the first report; Qt and GMP are not instrumented, so only what
# the project's own code does is checked.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
for target in "${TARGETS[@]}"; do
  runs="$FUZZ_DIR/runs/$target"
  findings="$FUZZ_DIR/findings/$target"
  rm -rf "$runs"
  mkdir -p "$runs" "$findings"
  cp "$ROOT_DIR/fuzz/corpus/$target/"* "$runs/"
  echo "== $target: $SECONDS_EACH s over $(ls "$runs" | wc -l) seeds"
  # -timeout: a single input that takes longer is a finding (the targets
  # leave out the texts the engine takes long over on purpose).
  # -rss_limit_mb: the engine stays within a few hundred MB by design.
  if ! "$FUZZ_DIR/fuzz/${target}_fuzzer" "$runs" \
      -max_total_time="$SECONDS_EACH" -max_len="${MAX_LEN[$target]}" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" 2>"$FUZZ_DIR/$target.log"; then
    status=1
    tail -n 40 "$FUZZ_DIR/$target.log"
    echo "== $target: FINDING, the input is in:"
    grep -o "Test unit written to .*" "$FUZZ_DIR/$target.log" | sed 's/^Test unit written to /  /'
  else
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' \
      "$FUZZ_DIR/$target.log" | sed 's/^/  /'
    echo "  new inputs: $(($(ls "$runs" | wc -l) - $(ls "$ROOT_DIR/fuzz/corpus/$target" | wc -l))) (in $runs)"
  fi
done
exit "$status"
