# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: cpack -G DEB in a Release build folder writes
# quorvel-calculator_<version>_amd64.deb there (scripts/package.sh does it
# all). The package holds whatever the install rules install under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUORVEL_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "exact desktop calculator with powers, roots and factorials")
set(CPACK_PACKAGE_DESCRIPTION [=[
Quorvel Calculator builds an arithmetic expression from its buttons or the
keyboard and evaluates it exactly: numbers are exact fractions while they are
worked with, and results are cut at 15 decimal places and written out in
full, never in exponent form. Besides + - * / and the remainder it has
factorials, whole powers and n-th roots, shown as superscripts and radicals,
and results of up to a million digits.

The package also holds calc-eval, which evaluates the same expressions from
a terminal or a script.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
  "Quorvel Calculator maintainers <maintainers@users.noreply.c-seed-938b2a94.example>"
  CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVEL_HOMEPAGE})
# dpkg-shlibdeps finds the libraries the two programs link; the display font,
# the native Wayland platform and Qt's own translations (its texts in the
# user's language beside ours) are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-roboto)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
