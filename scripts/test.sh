#!/usr/bin/env bash
# Installs whatever is missing, builds, and runs every test: the whole
# project, then the engine again under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"

SANITIZE_DIR="${BUILD_DIR}-sanitize"
build "$SANITIZE_DIR" -DQUORVEL_SANITIZE=ON -DQUORVEL_BUILD_APP=OFF -DQUORVEL_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$SANITIZE_DIR" --output-on-failure -j "$JOBS"
