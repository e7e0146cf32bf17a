// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <array>

// Advance widths of single characters in one font. The calculator's texts are
// made of a few dozen distinct characters (digits, operators, superscripts),
// so a text of a million characters is measured by adding up cached widths
// instead of laying out the whole text. The font should have kerning turned
// off, so that the sum equals the width the painter draws.
class CharAdvances {
 public:
  explicit CharAdvances(const QFont& font);

  qreal of(QChar c) const;
  const QFontMetricsF& metrics() const { return metrics_; }

 private:
  QFontMetricsF metrics_;
  // Measured on first use: most characters never appear.
  mutable std::array<qreal, 128> ascii_;
  mutable QHash<char16_t, qreal> others_;
};
