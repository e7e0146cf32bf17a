#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# check_deb.sh PACKAGE.deb
# Checks the Debian package as a user would meet it: lintian has no error or
# warning to report (a warning that is accepted goes, with its reason, into a
# lintian overrides file installed as usr/share/lintian/overrides/<package>),
# the control fields declare what the programs need, every file a desktop
# installation needs is there under one application ID, and the unpacked
# programs run.
set -euo pipefail

deb="$1"
fail() {
  echo "check_deb: $*" >&2
  exit 1
}

lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) ||
  fail "lintian reports the tags above"

field() { dpkg-deb --field "$deb" "$1"; }
package="$(field Package)"
version="$(field Version)"
[ "$(basename "$deb")" = "${package}_${version}_$(field Architecture).deb" ] ||
  fail "file name $(basename "$deb") does not name the package"
[ "$(field Section)" = math ] || fail "section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
for needed in fonts-roboto libqt6widgets6 libqt6svg6 libgmp10 libmpfr6; do
  [[ ", $(field Depends)," == *", $needed "* || ", $(field Depends)," == *", $needed,"* ]] ||
    fail "Depends lacks $needed: $(field Depends)"
done
[ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n" ] ||
  fail "Recommends is $(field Recommends)"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# One application ID names the desktop entry, its icon and the metainfo.
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not one desktop entry"
id="$(basename "${entries[0]}" .desktop)"
grep -qx "Icon=$id" "${entries[0]}" || fail "the desktop entry's icon is not $id"
expected=(
  usr/bin/calculator usr/bin/calc-eval
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/calculator.1.gz usr/share/man/man1/calc-eval.1.gz
  usr/share/man/sk/man1/calculator.1.gz usr/share/man/sk/man1/calc-eval.1.gz
  usr/share/locale/sk/LC_MESSAGES/calc-eval.mo
  "usr/share/doc/$package/copyright" "usr/share/doc/$package/changelog.gz"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for path in "${expected[@]}"; do
  [ -f "$root/$path" ] || fail "the package lacks /$path"
done
for size in 16 24 32 48 64 128 256; do
  file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" |
    grep -q "PNG image data, $size x $size," || fail "the ${size}x$size icon is not $size by $size"
done
grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo is not that of $id"

# Slovak: the desktop entry's keys, the metainfo's name, summary and
# description, and man pages that man reads without a warning.
for key in Name GenericName Comment Keywords; do
  grep -q "^$key\[sk\]=." "${entries[0]}" || fail "the desktop entry has no $key[sk]"
done
grep -qx 'Name\[sk\]=Kalkulačka Quorvel' "${entries[0]}" ||
  fail "the desktop entry's Slovak name is $(grep '^Name\[sk\]' "${entries[0]}")"
for element in name summary p li; do
  grep -q "<$element xml:lang=\"sk\">" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no Slovak <$element>"
done
for page in calculator calc-eval; do
  warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 \
    "$root/usr/share/man/sk/man1/$page.1.gz" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man sk/$page.1: $warnings"
done

# The unpacked programs run; the window's --version needs no display.
bin="$root/usr/bin"
[ "$("$bin/calc-eval" --version | head -n 1)" = "calc-eval (Quorvel Calculator) $version" ] ||
  fail "calc-eval --version: $("$bin/calc-eval" --version)"
[ "$("$bin/calc-eval" --version | sed -n 3p)" = \
  "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>." ] ||
  fail "calc-eval --version has no licence line"
# calc-eval speaks Slovak from the package's own catalogue (found beside the
# unpacked program) in a Slovak locale, compiled here so that none need be
# installed.
mkdir "$root/locales"
localedef -i sk_SK -f UTF-8 "$root/locales/sk_SK.UTF-8" ||
  fail "localedef cannot compile sk_SK.UTF-8"
slovak() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$root/locales" LANG=sk_SK.UTF-8 "$@"; }
help="$(slovak "$bin/calc-eval" --help | head -n 1)"
[[ "$help" == "Použitie: calc-eval "* ]] || fail "calc-eval --help in Slovak: $help"
refusal="$(slovak "$bin/calc-eval" --bogus 2>&1 || true)"
[[ "$refusal" == *": neznáma voľba „--bogus“"$'\n'"Viac informácií vypíše „"* ]] ||
  fail "calc-eval --bogus in Slovak: $refusal"
! ldd "$bin/calc-eval" | grep -q 'libQt' || fail "calc-eval links Qt: $(ldd "$bin/calc-eval")"
[ "$("$bin/calc-eval" '2 + 3*4' 'pow(2;10)')" = $'14\n1024' ] ||
  fail "calc-eval evaluates wrongly"
status=0
"$bin/calc-eval" '1/0' >/dev/null || status=$?
[ "$status" -eq 1 ] || fail "calc-eval 1/0 exits $status"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$bin/calculator" --version)"
[ "$(head -n 1 <<<"$out")" = "calculator (Quorvel Calculator) $version" ] &&
  [ "$(sed -n 2p <<<"$out")" = "Copyright (C) 2026 The Quorvel Calculator developers" ] ||
  fail "calculator --version: $out"

echo "check_deb: $(basename "$deb") passes lintian; contents and programs check out"
