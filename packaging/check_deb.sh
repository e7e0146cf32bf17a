#!/usr/bin/env bash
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
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is $(field Recommends)"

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

# The unpacked programs run; the window's --version needs no display.
bin="$root/usr/bin"
[ "$("$bin/calc-eval" --version)" = "calc-eval (Quorvel Calculator) $version" ] ||
  fail "calc-eval --version: $("$bin/calc-eval" --version)"
[ "$("$bin/calc-eval" '2 + 3*4' 'pow(2;10)')" = $'14\n1024' ] ||
  fail "calc-eval evaluates wrongly"
status=0
"$bin/calc-eval" '1/0' >/dev/null || status=$?
[ "$status" -eq 1 ] || fail "calc-eval 1/0 exits $status"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$bin/calculator" --version)"
[ "$out" = "calculator (Quorvel Calculator) $version" ] || fail "calculator --version: $out"

echo "check_deb: $(basename "$deb") passes lintian; contents and programs check out"
