// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/char_advances.h"

// A slot holding -1 has not been measured yet.
CharAdvances::CharAdvances(const QFont& font) : metrics_(font) {
  ascii_.fill(-1);
}

// ASCII characters are cached in the array, all others in the hash; each is measured on its first
// request only, which is why the caches are mutable.
qreal CharAdvances::of(QChar c) const {
  const char16_t u = c.unicode();
  if (u < ascii_.size()) {
    qreal& width = ascii_[u];
    if (width < 0) width = metrics_.horizontalAdvance(c);
    return width;
  }
  auto it = others_.constFind(u);
  if (it == others_.constEnd())
    it = others_.insert(u, metrics_.horizontalAdvance(c));
  return *it;
}
