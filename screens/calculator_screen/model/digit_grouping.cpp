// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/digit_grouping.h"

namespace digit_grouping {

namespace {
constexpr bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
}  // namespace

void appendNumbers(QStringView text, qsizetype from,
                   std::vector<Number>& numbers) {
  const char16_t* data = text.utf16();
  const qsizetype size = text.size();
  qsizetype i = from;
  while (i < size) {
    // A number starts at a digit, or at a point followed by a digit.
    const bool starts = isDigit(data[i]) || (data[i] == u'.' && i + 1 < size &&
                                             isDigit(data[i + 1]));
    if (!starts) {
      ++i;
      continue;
    }
    Number number{i, -1, -1};
    while (i < size && isDigit(data[i])) ++i;
    number.point = i;
    if (i < size && data[i] == u'.') {
      ++i;
      while (i < size && isDigit(data[i])) ++i;
    }
    number.end = i;
    numbers.push_back(number);
  }
}

std::vector<Number> numbers(QStringView text) {
  std::vector<Number> found;
  appendNumbers(text, 0, found);
  return found;
}

std::vector<qsizetype> gapPositions(QStringView text) {
  std::vector<qsizetype> gaps;
  for (const Number& number : numbers(text))
    for (qsizetype i = number.begin + 1; i < number.end; ++i)
      if (gapBefore(number, i)) gaps.push_back(i);
  return gaps;
}

}  // namespace digit_grouping
