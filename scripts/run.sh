#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs whatever is missing, builds, and starts the calculator.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build "$BUILD_DIR"
if [ -x "$BUILD_DIR/main/calculator" ]; then
  exec "$BUILD_DIR/main/calculator"
fi
echo "Type an expression per line (Ctrl+D ends):"
exec "$BUILD_DIR/calc_eval/calc-eval"
