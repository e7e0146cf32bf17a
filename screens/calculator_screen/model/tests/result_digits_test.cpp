// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QString>

#include "calculator_screen/model/result_digits.h"

namespace {

// An expected split of a result text into integer digits and decimal places, or nullopt where the
// text is no plain decimal number.
struct DigitsCase {
  const char16_t* result;
  std::optional<ResultDigits> digits;
};

// The minus sign is not counted, so "-1024" gives 4 integer digits. A point needs digits on both
// sides, and exponent notation or error texts give nullopt.
TEST(ResultDigitsTest, CountsIntegerDigitsAndDecimalPlacesApart) {
  const DigitsCase cases[] = {
      {u"0", ResultDigits{1, 0}},
      {u"42", ResultDigits{2, 0}},
      {u"-1024", ResultDigits{4, 0}},
      {u"123456789012.123456789012345", ResultDigits{12, 15}},
      {u"-0.5", ResultDigits{1, 1}},
      {u"", std::nullopt},
      {u"-", std::nullopt},
      {u"Syntax Error", std::nullopt},
      {u"Math Error", std::nullopt},
      {u"1.", std::nullopt},
      {u".5", std::nullopt},
      {u"1.2.3", std::nullopt},
      {u"1e5", std::nullopt},
  };
  for (const DigitsCase& c : cases)
    EXPECT_EQ(resultDigits(c.result), c.digits)
        << QString::fromUtf16(c.result).toStdString();
}

// Zeros after the point still count as places, so the expected split is 973351 integer digits and
// 3 places.
TEST(ResultDigitsTest, CountsAMillionDigitResult) {
  const QString huge = QString(973'351, u'7') + u'.' + QString(3, u'0');
  EXPECT_EQ(resultDigits(huge), (ResultDigits{973'351, 3}));
}

}  // namespace
