// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/result_digits.h"

#include <algorithm>

std::optional<ResultDigits> resultDigits(QStringView result) {
  if (result.startsWith(u'-')) result = result.sliced(1);
  const qsizetype point = result.indexOf(u'.');
  const QStringView integer = point < 0 ? result : result.first(point);
  const QStringView decimals =
      point < 0 ? QStringView() : result.sliced(point + 1);
  const auto digitsOnly = [](QStringView part) {
    return std::all_of(part.begin(), part.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
  };
  if (integer.isEmpty() || !digitsOnly(integer) || !digitsOnly(decimals) ||
      (point >= 0 && decimals.isEmpty()))
    return std::nullopt;
  return ResultDigits{integer.size(), decimals.size()};
}
