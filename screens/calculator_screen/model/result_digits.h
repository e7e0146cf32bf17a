// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <optional>

// How many digits a result has: those before its decimal point and those
// after it. The sign and the point are not digits.
struct ResultDigits {
  qsizetype integer = 0;
  qsizetype decimals = 0;

  bool operator==(const ResultDigits&) const = default;
};

// The digits of a number text ("-12.5": 2 and 1); nothing for a text that
// is not a number, such as "Syntax Error" or an empty result.
std::optional<ResultDigits> resultDigits(QStringView result);
