// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <vector>

// Digit grouping as presentation: where the gaps between groups of three
// digits go in a shown text. The widgets draw each gap as extra space before
// a character; no character is ever added, so the copy, the accessible text
// and the segment lines stay the text itself.
//
// A number is a run of ASCII digits with at most one decimal point: the
// integer part is grouped from the point leftwards, the fractional part from
// the point rightwards. Everything else ends a number, and so does a second
// point ("2..3" is the numbers "2." and ".3"). Superscript digits (an
// exponent or a root's degree) are not grouped: they are short, and a gap
// there would read as the end of the exponent.
namespace digit_grouping {

inline constexpr qsizetype kGroupSize = 3;

// Where one number stands in a text: [begin, end), its decimal point at
// `point`, or `point == end` when it has none.
struct Number {
  qsizetype begin = 0;
  qsizetype point = 0;
  qsizetype end = 0;

  bool operator==(const Number&) const = default;
};

// The numbers of `text` that start at or after `from`, in order, appended
// to `numbers`. `from` is 0 or the end of a number found before.
void appendNumbers(QStringView text, qsizetype from,
                   std::vector<Number>& numbers);
std::vector<Number> numbers(QStringView text);

// The end of the run of ASCII digits that starts at `from`: the index of the
// first character from there on that is not one (or the text's size). Eight
// characters at a time, for texts of a million digits.
qsizetype digitsEnd(QStringView text, qsizetype from);

// Whether a gap goes just before character `index` of `number`.
constexpr bool gapBefore(const Number& number, qsizetype index) {
  if (index <= number.begin || index >= number.end) return false;
  if (index < number.point) return (number.point - index) % kGroupSize == 0;
  const qsizetype firstDecimal = number.point + 1;
  return index > firstDecimal && (index - firstDecimal) % kGroupSize == 0;
}

// The gap positions of a whole text: each index that has a gap before it.
std::vector<qsizetype> gapPositions(QStringView text);

}  // namespace digit_grouping
