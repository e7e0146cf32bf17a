#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs whatever is missing, builds, and runs every test: the whole
# project, the Debian package, then the engine, the entry model and what the
# window's worker threads leave behind again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the evaluation runner under
# ThreadSanitizer, where any report fails the run.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"

# The Debian package: lintian, its contents, and its programs run unpacked.
deb="$(package "$BUILD_DIR")"
"$ROOT_DIR/packaging/check_deb.sh" "$deb"

# Under the sanitizers: the engine, calc-eval, the entry model, the fuzz
# targets' replay of their corpora (fuzz/: the engine, the entry model,
# calc-eval's input, the view settings and the kept history's file) and what the window's worker
# threads leave behind (worker_memory_test: evaluations on
# the evaluation runner's threads, then LeakSanitizer); the other widget
# tests stay with the normal build.
SANITIZE_DIR="${BUILD_DIR}-sanitize"
cmake -S "$ROOT_DIR" -B "$SANITIZE_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON \
  -DQUORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$SANITIZE_DIR" -j "$JOBS" --target \
  math_lib_operations_tests parser_tests parser_memory_tests calc-eval calculator_screen_state_tests \
  worker_memory_test engine_fuzz_replay entry_model_fuzz_replay calc_eval_input_fuzz_replay \
  view_settings_fuzz_replay history_file_fuzz_replay
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$SANITIZE_DIR" --output-on-failure -j "$JOBS" -L 'engine|entry_model|fuzz'
ctest --test-dir "$SANITIZE_DIR" --output-on-failure -R '^widget\.worker_memory_test$'
unset ASAN_OPTIONS UBSAN_OPTIONS

# Under ThreadSanitizer: the evaluation runner, the one place where the window
# hands work to other threads, with the engine instrumented too. Qt's own
# libraries are not instrumented, so the widget tests stay out: the runner
# keeps every hand-off in its own code (std::jthread, std::mutex). The test
# sets its own TSAN_OPTIONS (halt on error, Qt Test's own suppression).
TSAN_DIR="${BUILD_DIR}-tsan"
cmake -S "$ROOT_DIR" -B "$TSAN_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE_THREAD=ON \
  -DQUORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$TSAN_DIR" -j "$JOBS" --target evaluation_runner_test history_store_tests
ctest --test-dir "$TSAN_DIR" --output-on-failure -R '^widget\.evaluation_runner_test$'
# The kept history's store hands its work to its worker thread the same way.
# Its tests that start other processes (QProcess) stay out: after those the
# sanitizer reports races under locks it has lost track of.
TSAN_OPTIONS=halt_on_error=1 "$TSAN_DIR/storage/tests/history_store_tests" \
  --gtest_filter='-*KilledWriter*:*TwoCalculators*'
