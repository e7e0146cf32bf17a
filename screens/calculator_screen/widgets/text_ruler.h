// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

#include "calculator_screen/widgets/char_advances.h"
#include "calculator_screen/widgets/digit_gaps.h"

// Horizontal positions in one line of text, for texts of any length. Keeps the
// x position of every 64th character, so that a position or a hit test costs
// at most 64 additions, and an edit at the end of a long text re-measures only
// the changed tail. With digit grouping on, the gap before a character is
// part of its position (DigitGaps), and a number whose groups moved is
// measured again.
class TextRuler {
 public:
  explicit TextRuler(const QFont& font);

  // Measures the text again in `font`.
  void setFont(const QFont& font);

  // Returns how many leading characters the new text shares with the old.
  qsizetype setText(const QString& text);
  const QString& text() const { return text_; }

  qreal width() const { return width_; }
  // Left edge of the character at `index`; `index` == size gives the width.
  qreal x(qsizetype index) const;
  // The boundary between characters nearest to `x` (0 .. size).
  qsizetype boundaryAt(qreal x) const;

  // Digit grouping drawn as space; off at first.
  void setGrouping(bool on);
  bool grouping() const { return gaps_.enabled(); }
  // The width of the gap drawn just before character `index` (0 for none).
  qreal gapBefore(qsizetype index) const;

  const CharAdvances& advances() const { return advances_; }

 private:
  static constexpr qsizetype kBlock = 64;
  void measureFrom(qsizetype block);

  CharAdvances advances_;
  DigitGaps gaps_;  // the numbers of text_, kept while grouping is on
  QString text_;
  std::vector<qreal> blockStart_{0.0};  // x of character k * kBlock
  qreal width_ = 0;
};
