# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by run.sh and test.sh: installs what is missing and builds.
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT_DIR/build}"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Debian 12 packages the project builds, runs, tests and packages with.
PACKAGES=(
  build-essential cmake pkg-config
  libgmp-dev libmpfr-dev
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libgl-dev
  fonts-roboto qt6-wayland time
  clang-format git librsvg2-bin desktop-file-utils appstream man-db file lintian reuse
  xvfb dbus-daemon at-spi2-core python3-pyatspi
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext po4a locales
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
  local missing=()
  for pkg in "${PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# build DIR [cmake options...]
build() {
  local dir="$1"
  shift
  cmake -S "$ROOT_DIR" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

# package DIR: builds the Debian package from the build in DIR and prints its
# path (cpack names it <package>_<version>_<architecture>.deb).
package() {
  local dir="$1" log
  log="$(cd "$dir" && cpack -G DEB)" || { echo "$log" >&2; return 1; }
  sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$log"
}
