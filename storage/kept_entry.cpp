// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kept_entry.h"

#include <QRandomGenerator>

#include <array>

#include "history_bounds.h"
#include "kept_text.h"

// The digit counts come from the whole text, not the kept beginning. Every digit before the first
// '.' counts as an integer digit and every digit after it as a decimal place; a sign or any other
// character counts nothing, so "-1234.5" gives 4 and 1.
KeptResult KeptResult::of(const QString& full) {
  if (full.size() <= history_bounds::kMaxResultLength) return {full};
  KeptResult kept{full.first(history_bounds::kMaxResultLength), true};
  bool afterPoint = false;
  for (const QChar c : full) {
    if (c == u'.') {
      afterPoint = true;
    } else if (c.isDigit()) {
      ++(afterPoint ? kept.decimalPlaces : kept.integerDigits);
    }
  }
  return kept;
}

QString KeptEntry::newId() {
  std::array<quint32, 4> bits;
  // Four 32-bit values from the system generator are each written as 8 zero-padded hexadecimal
  // digits, so 0xab becomes "000000ab". Together they make the 32-character id.
  QRandomGenerator::system()->fillRange(bits.data(), bits.size());
  QString id;
  for (const quint32 part : bits)
    id += QStringLiteral("%1").arg(part, 8, 16, QLatin1Char('0'));
  return id;
}

bool KeptEntry::fitsTheFile() const {
  using namespace history_bounds;
  if (!kept_text::isId(id) || !kept_text::isCount(time)) return false;
  if (expression.isEmpty() || expression.size() > kMaxExpressionLength ||
      !kept_text::isPlain(expression))
    return false;
  if (!result) return true;
  if (result->text.size() > kMaxResultLength ||
      !kept_text::isPlain(result->text))
    return false;
  // An uncut result must carry zero digit counts, so only a cut result holds them.
  if (!result->cut)
    return result->integerDigits == 0 && result->decimalPlaces == 0;
  return kept_text::isCount(result->integerDigits) &&
         kept_text::isCount(result->decimalPlaces);
}
