// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <utility>
#include <vector>

#include "calculator_screen/model/digit_grouping.h"

class CharAdvances;

// The digit groups of a shown text, for the widgets that draw them: the
// numbers digit_grouping finds, and whether grouping is on. A gap is extra
// space before a character, a fraction of a digit's advance in the widget's
// current font, never a character.
class DigitGaps {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }

  // Finds the numbers of `text` again; the first `unchanged` characters are
  // those of the text given last. Returns the first index whose gap may have
  // changed.
  qsizetype setText(QStringView text, qsizetype unchanged);

  // Whether a gap is drawn before character `index` (never while off).
  bool before(qsizetype index) const;

  // before() for rising indexes, one step at a time: for measuring a long
  // text from start to end.
  class Walk {
   public:
    bool before(qsizetype index);

   private:
    friend class DigitGaps;
    Walk(const DigitGaps& gaps, qsizetype from);
    const DigitGaps& gaps_;
    size_t next_;  // the first number that may hold the next index
  };
  Walk walkFrom(qsizetype index) const { return Walk(*this, index); }

  // The run of digits that character `index` belongs to, [first, last): the
  // integer or the fractional part of a number; empty for any other
  // character. Inside one run the gaps repeat every kGroupSize characters.
  std::pair<qsizetype, qsizetype> digitRun(qsizetype index) const;

  // The width of one gap in a font: a third of a digit's advance, whole
  // pixels.
  static qreal width(const CharAdvances& advances);

 private:
  // The number that holds `index`, or nullptr.
  const digit_grouping::Number* numberAt(qsizetype index) const;

  std::vector<digit_grouping::Number> numbers_;
  bool enabled_ = false;
};
