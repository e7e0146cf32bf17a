#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs whatever is missing, builds Release and writes the Debian package
# quorvel-calculator_<version>_<architecture>.deb into the build folder; its
# path is the last line printed.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build "$BUILD_DIR"
package "$BUILD_DIR"
