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
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
work="$(cd "$1" && pwd)"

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
