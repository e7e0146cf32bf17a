// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/digit_gaps.h"

#include <algorithm>
#include <cmath>

#include "calculator_screen/widgets/char_advances.h"

using digit_grouping::Number;

// Example: numbers [0,3), [5,9) and [12,15) with unchanged = 10 keep the first two, because their
// ends 3 and 9 lie before 10. The strict "<" also requires the character at `end` to be unchanged.
// partition_point relies on numbers_ being ordered by end.
qsizetype DigitGaps::setText(QStringView text, qsizetype unchanged) {
  // A number that ends before the first changed character, and so does the
  // character that ends it, is unchanged; the rest is found again.
  const auto kept = std::partition_point(
      numbers_.begin(), numbers_.end(),
      [unchanged](const Number& n) { return n.end < unchanged; });
  numbers_.erase(kept, numbers_.end());
  // Rescanning starts right after the last kept number, 9 in the example, or at 0 when none is
  // kept. That index is returned.
  const qsizetype from = numbers_.empty() ? 0 : numbers_.back().end;
  digit_grouping::appendNumbers(text, from, numbers_);
  return from;
}

// Binary search finds the last number that begins at or before `index`. It holds `index` only if
// `index` is below its end: with [0,3) and [5,9), index 4 finds [0,3) and gets nullptr.
const Number* DigitGaps::numberAt(qsizetype index) const {
  const auto after = std::upper_bound(
      numbers_.begin(), numbers_.end(), index,
      [](qsizetype i, const Number& n) { return i < n.begin; });
  if (after == numbers_.begin()) return nullptr;
  const Number& number = *(after - 1);
  return index < number.end ? &number : nullptr;
}

bool DigitGaps::before(qsizetype index) const {
  if (!enabled_) return false;
  const Number* number = numberAt(index);
  return number && digit_grouping::gapBefore(*number, index);
}

// next_ starts at the first number that does not end at or before `from`.
DigitGaps::Walk::Walk(const DigitGaps& gaps, qsizetype from)
    : gaps_(gaps),
      next_(static_cast<size_t>(
          std::partition_point(
              gaps.numbers_.begin(), gaps.numbers_.end(),
              [from](const Number& n) { return n.end <= from; }) -
          gaps.numbers_.begin())) {}

// Indexes must rise from call to call, because next_ only moves forward past numbers that end at
// or before `index`.
bool DigitGaps::Walk::before(qsizetype index) {
  if (!gaps_.enabled_) return false;
  const std::vector<Number>& numbers = gaps_.numbers_;
  while (next_ < numbers.size() && numbers[next_].end <= index) ++next_;
  return next_ < numbers.size() &&
         digit_grouping::gapBefore(numbers[next_], index);
}

std::pair<qsizetype, qsizetype> DigitGaps::digitRun(qsizetype index) const {
  const Number* number = numberAt(index);
  // The point character belongs to neither run. Digits before it form [begin, point), and digits
  // after it form [point + 1, end).
  if (!number || index == number->point) return {index, index};
  if (index < number->point) return {number->begin, number->point};
  return {number->point + 1, number->end};
}

qreal DigitGaps::width(const CharAdvances& advances) {
  // Example: a 20-pixel digit advance gives round(6.67) = 7 pixels. A narrow font still gets at
  // least 1 pixel.
  return std::max<qreal>(1, std::round(advances.of(u'0') / 3));
}
