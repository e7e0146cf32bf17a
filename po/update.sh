#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# update.sh: brings the gettext translations up to date with their English
# sources: po/calc-eval/<language>.po (calc-eval's messages, extracted with
# xgettext from calc_eval/main.cpp), po/<language>.po (the desktop entry and
# the AppStream metainfo, extracted with xgettext) and po/man/<language>.po
# (the man pages, extracted with po4a). New or changed messages come out
# empty or fuzzy; translate them and drop the fuzzy marks. The build target
# update_po runs this script as `po/update.sh BUILD/packaging`: it leaves the
# templates there (calc-eval.pot, files.pot, man/man.pot), from which msginit
# starts a new language, and takes the po4a configuration the build writes
# for the man pages (man/po4a.cfg).
#
# A catalogue whose only change would be a date in its header (the
# templates' POT-Creation-Date is the time they were extracted) is left as
# it was, file and time stamp alike: run with nothing changed, the script
# changes no file. The packaging test update_po_changes_nothing holds it to
# that.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
work="$(cd "$1" && pwd)"

shopt -s nullglob
catalogues=(po/*.po po/calc-eval/*.po po/man/*.po)
shopt -u nullglob
saved="$(mktemp -d)"
trap 'rm -rf "$saved"' EXIT
for po in "${catalogues[@]}"; do
  mkdir -p "$saved/$(dirname "$po")"
  cp -p "$po" "$saved/$po"
done

# calc-eval's messages, with the comments for translators above them.
xgettext --from-code=UTF-8 --no-location --package-name=quorvel-calculator \
  --language=C++ --keyword=translated --add-comments=TRANSLATORS: \
  -o "$work/calc-eval.pot" \
  calc_eval/main.cpp
# Every catalogue is UTF-8: a template that says so gives msginit's new
# catalogues the same (they would otherwise be ASCII, whatever the locale).
utf8_template() { sed -i 's/charset=CHARSET/charset=UTF-8/' "$1"; }
utf8_template "$work/calc-eval.pot"
for po in po/calc-eval/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --update --backup=none --no-location "$po" "$work/calc-eval.pot"
done

xgettext --from-code=UTF-8 --no-location --package-name=quorvel-calculator \
  -L Desktop -o "$work/desktop.pot" main/org.quorvel.Calculator.desktop
xgettext --from-code=UTF-8 --no-location --package-name=quorvel-calculator \
  --its=/usr/share/gettext/its/metainfo.its -o "$work/metainfo.pot" \
  packaging/org.quorvel.Calculator.metainfo.xml.in
msgcat --no-location -o "$work/files.pot" "$work/desktop.pot" "$work/metainfo.pot"
utf8_template "$work/files.pot"

for po in po/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --update --backup=none --no-location "$po" "$work/files.pot"
done
po4a --no-translations --msgmerge-opt=--no-location "$work/man/po4a.cfg"

# A catalogue that differs from its saved copy only in the header's dates
# gets the copy back.
without_dates() { grep -v -E '^"(POT-Creation-Date|PO-Revision-Date): ' "$1"; }
for po in "${catalogues[@]}"; do
  if cmp -s <(without_dates "$saved/$po") <(without_dates "$po"); then
    mv -f "$saved/$po" "$po"
  fi
done
