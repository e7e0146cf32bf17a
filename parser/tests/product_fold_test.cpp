// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "math_lib_operations/decimal.h"
#include "math_lib_operations/functions.h"
#include "math_lib_operations/number_text.h"
#include "parser/parser.h"

namespace {

// A factor as text and the value it stands for.
struct Factor {
  std::string text;
  mpq_class value;
};

// Factors of every kind a term meets: small and word-sized whole numbers,
// zeros, negative values, values with places and long computed values.
std::vector<Factor> factorKinds() {
  std::vector<Factor> kinds = {
      {"7", 7},
      {"1", 1},
      {"0", 0},
      {"10", 10},
      {"999999999999999999", mpq_class(mpz_class("999999999999999999"))},
      {"12345678901234567890", mpq_class(mpz_class("12345678901234567890"))},
      {"pow(-2;3)", -8},
      {"0.5", mpq_class(1, 2)},
      {"1.25", mpq_class(5, 4)},
      {"0.000000000000001", mlo::parseNumber("0.000000000000001")},
      {"23!", mpq_class(mpz_class("25852016738884976640000"))},
  };
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 7, 3000);
  kinds.push_back({"pow(7;3000)", mpq_class(power)});
  return kinds;
}

// Multiplying a random chain of factors gives exactly what multiplying one
// factor after another gives, with the cut at 15 places after each step and
// the digit bound at every step.
TEST(ProductFold, EqualsMultiplyingOneFactorAfterAnother) {
  const std::vector<Factor> kinds = factorKinds();
  std::mt19937 rng(99);
  std::uniform_int_distribution<std::size_t> pick(0, kinds.size() - 1);
  std::uniform_int_distribution<int> length(1, 400);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::size_t> chosen(length(rng));
    for (std::size_t& k : chosen) {
      // Zeros and long values now and then, small factors mostly.
      do {
        k = pick(rng);
      } while ((kinds[k].text == "0" || kinds[k].text == "pow(7;3000)") &&
               rng() % 8 != 0);
    }
    // Every other chain starts with a value that has places.
    std::string text(round % 2 == 0 ? "3" : "0.3");
    mpq_class expected = mlo::parseNumber(text);
    bool failed = false;
    for (std::size_t k : chosen) {
      text += '*';
      text += kinds[k].text;
      try {
        if (!failed) expected = mlo::Multiply(expected, kinds[k].value);
      } catch (const std::exception&) {
        failed = true;
      }
    }
    const std::string want =
        failed ? "Math Error" : mlo::toNumberText(expected);
    ASSERT_EQ(Parser::Calculate(text), want) << text.substr(0, 200);
  }
}

// Near the digit bound a run fails exactly where single steps would: with
// places in the running value too, which can pass the bound on the way and
// come back under it by losing them.
TEST(ProductFold, MeetsTheDigitBoundWhereSingleStepsWould) {
  const mpq_class tenPower = mlo::Power(10, 999990);
  const std::vector<std::pair<std::string, mpq_class>> starts = {
      {"pow(10;999990)", tenPower},
      {"pow(2.5;2512883)", mlo::Power(mlo::parseNumber("2.5"), 2512883)},
      {"pow(10;999984)/3", mlo::Divide(mlo::Power(10, 999984), 3)},
      // 1,000,000 digits with 15 places: one "*16" passes the bound, and
      // "*625" after it would bring the value back under it.
      {"pow(10;999985)*7/9",
       mlo::Divide(mlo::Multiply(mlo::Power(10, 999985), 7), 9)},
      {"pow(-3;2095881)", mlo::Power(-3, 2095881)},
  };
  for (const auto& [start, startValue] : starts) {
    std::string text = start;
    mpq_class stepwise = startValue;
    bool stepwiseFailed = false;
    int stepsAfterFailure = 0;
    for (int steps = 1; steps <= 16 && stepsAfterFailure < 2; ++steps) {
      const char* factor = steps % 2 == 0 ? "625" : "16";
      text += "*";
      text += factor;
      try {
        if (!stepwiseFailed)
          stepwise = mlo::Multiply(stepwise, mlo::parseNumber(factor));
      } catch (const std::exception&) {
        stepwiseFailed = true;
      }
      if (stepwiseFailed) ++stepsAfterFailure;
      const std::string result = Parser::Calculate(text);
      ASSERT_EQ(result == "Math Error", stepwiseFailed) << text;
      if (!stepwiseFailed && steps % 4 == 0) {
        ASSERT_EQ(result, mlo::toNumberText(stepwise)) << text;
      }
    }
    EXPECT_TRUE(stepwiseFailed) << start;
  }
}

}  // namespace
