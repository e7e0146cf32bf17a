#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up benchmark: time from starting a program to its window being mapped,
# and its resident memory one second later; five runs each, medians. Compares
# the calculator with an empty Qt 6 Widgets window (the floor), the same window
# with one line of text (the floor for a program that draws text: it loads the
# font configuration), galculator and speedcrunch (Debian packages; skipped
# when not installed).
#
# usage: bench/startup/run.sh [BUILD_DIR]     (default: build)
# Needs the targets calculator, empty_qt_window, qt_text_window and
# startup_probe built. Runs
# on $DISPLAY, or starts its own Xvfb when there is none.
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
runs=${RUNS:-5}
probe=$build/bench/startup_probe

for needed in "$probe" "$build/main/calculator" "$build/bench/empty_qt_window" \
              "$build/bench/qt_text_window"; do
  [[ -x $needed ]] || { echo "missing $needed: build it first" >&2; exit 2; }
done

xvfb_pid=
cleanup() { [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
  for n in $(seq 90 120); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    break
  done
  for _ in $(seq 100); do
    [[ -e /tmp/.X11-unix/X${DISPLAY#:} ]] && break
    sleep 0.05
  done
fi

# Each program gets its own empty home so that no earlier run's settings
# or caches of the comparison programs change the result.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; cleanup' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {
  local name=$1; shift
  local times=() rss=()
  for i in $(seq "$runs"); do
    local home=$scratch/$name-$i
    mkdir -p "$home"
    read -r t r < <(HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
                    XDG_DATA_HOME=$home/.local/share "$probe" "$@")
    times+=("$t"); rss+=("$r")
  done
  local tm rm
  tm=$(printf '%s\n' "${times[@]}" | median)
  rm=$(printf '%s\n' "${rss[@]}" | median)
  printf '%-16s %10.1f %12.1f   runs: %s\n' "$name" "$tm" "$(awk -v k="$rm" 'BEGIN { print k / 1024 }')" "${times[*]}"
}

printf '%-16s %10s %12s\n' program "start ms" "RSS MiB"
measure empty-qt-window "$build/bench/empty_qt_window"
measure qt-text-window "$build/bench/qt_text_window"
measure calculator "$build/main/calculator"
for other in galculator speedcrunch; do
  if command -v "$other" >/dev/null; then
    measure "$other" "$other"
  else
    echo "$other: not installed (apt-get install $other), skipped"
  fi
done
