// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/result_digits.h"

#include "calculator_screen/model/digit_grouping.h"

std::optional<ResultDigits> resultDigits(QStringView result) {
  if (result.startsWith(u'-')) result = result.sliced(1);
  // Digits, then nothing or a point and digits.
  const qsizetype point = digit_grouping::digitsEnd(result, 0);
  if (point == 0) return std::nullopt;
  if (point == result.size()) return ResultDigits{point, 0};
  if (result[point] != u'.') return std::nullopt;
  const qsizetype end = digit_grouping::digitsEnd(result, point + 1);
  if (end != result.size() || end == point + 1) return std::nullopt;
  return ResultDigits{point, end - point - 1};
}
