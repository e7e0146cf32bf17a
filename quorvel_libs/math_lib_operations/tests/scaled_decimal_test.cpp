// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "math_lib_operations/scaled_decimal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "math_lib_operations/decimal.h"
#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"
#include "test_support.h"

namespace {

// A value written as a number text, or "10^N" / "-10^N" plus a number text
// for huge values ("10^5000+0.5").
mpq_class value(const std::string& written) {
  // Any text not starting with 10^ or -10^ goes straight to num; rfind at position 0 acts as a
  // prefix test.
  if (written.rfind("10^", 0) != 0 && written.rfind("-10^", 0) != 0)
    return num(written);
  // The minus applies to the whole sum, so -10^5000+0.5 gives -(10^5000 + 0.5).
  const bool negative = written[0] == '-';
  const std::size_t caret = written.find('^');
  // The search for '+' starts at the caret, so only a plus after the exponent counts. With none,
  // npos makes substr take the rest of the text as the exponent.
  const std::size_t plus = written.find('+', caret);
  const unsigned long exponent =
      std::stoul(written.substr(caret + 1, plus - caret - 1));
  mpq_class result(mlo::powerOfTen(exponent));
  if (plus != std::string::npos) result += num(written.substr(plus + 1));
  return negative ? mpq_class(-result) : result;
}

// One step of a sum: "+" or "-" and the term.
struct Step {
  char op;
  std::string term;
};

// The sum as the rational operations give it step by step, or "failure".
std::string sumOneStepAtATime(const std::string& first,
                              const std::vector<Step>& steps) {
  // This is the reference path: one AddTo or SubtractFrom per step. A failure becomes the text
  // "failure", so both paths can be compared even when they throw.
  try {
    mpq_class sum = value(first);
    for (const Step& s : steps) {
      if (s.op == '+') {
        mlo::AddTo(sum, value(s.term));
      } else {
        mlo::SubtractFrom(sum, value(s.term));
      }
    }
    return text(sum);
  } catch (const mlo::GenericFailure&) {
    return "failure";
  }
}

// The same steps go through DecimalSum. start takes a non-const reference and may consume its
// argument, hence the local copy.
std::string decimalSum(const std::string& first,
                       const std::vector<Step>& steps) {
  try {
    mlo::DecimalSum sum;
    mpq_class start = value(first);
    sum.start(start);
    for (const Step& s : steps) {
      if (s.op == '+') {
        sum.add(value(s.term));
      } else {
        sum.subtract(value(s.term));
      }
    }
    return text(sum.take());
  } catch (const mlo::GenericFailure&) {
    return "failure";
  }
}

TEST(DecimalSum, EqualsTheRationalSumStepByStep) {
  struct Case {
    std::string first;
    std::vector<Step> steps;
  };
  // The bound rows trace as follows. 10^999999 already has 1,000,000 digits, so adding 0.5 fails.
  // 10^999984 + 10^-15 has 999,985 whole digits plus 15 places and fits exactly. One more power of
  // ten fails.
  const std::vector<Case> cases = {
      {"1", {{'+', "0.5"}, {'+', "0.25"}, {'-', "0.125"}}},
      // crossing zero, both ways
      {"0.3", {{'-', "0.5"}, {'-', "0.1"}, {'+', "0.4"}, {'+', "0.05"}}},
      {"-2", {{'+', "1.5"}, {'+', "0.5"}, {'+', "0.000000000000001"}}},
      // more than 15 places: the first term is kept whole, every sum is cut
      {"0.1234567890123456789", {{'+', "0"}}},
      {"-0.1234567890123456789", {{'-', "0.0000000000000009"}}},
      {"1", {{'+', "0.0000000000000001"}, {'+', "0.9999999999999999"}}},
      {"-1", {{'-', "0.00000000000000019"}, {'+', "2.12345678901234567"}}},
      {"0.000000000000000001", {{'+', "0"}}},
      // whole numbers only, and trailing zeros that leave places unused
      {"100000000000000000000", {{'+', "1"}, {'-', "3"}}},
      {"1.50", {{'+', "1.50"}, {'-', "3"}, {'+', "0.000000000000010"}}},
      // huge values: short steps, a huge step, and crossing zero from far
      {"10^5000", {{'+', "0.5"}, {'-', "0.1"}, {'-', "0.4"}, {'+', "7"}}},
      {"-10^5000", {{'+', "0.5"}, {'+', "10^5000"}, {'-', "0.25"}}},
      {"10^5000+0.999999999999999", {{'+', "0.000000000000001"}}},
      {"10^5000", {{'-', "10^5000+0.5"}, {'-', "0.5"}}},
      {"0.5", {{'+', "10^4999+0.123456789012345678"}, {'-', "10^4999"}}},
      // the digit bound: whole digits and places together
      {"10^999999", {{'+', "0.5"}}},
      {"10^999998", {{'+', "0.5"}, {'+', "0.5"}}},
      {"10^999984", {{'+', "0.000000000000001"}}},
      {"10^999985", {{'+', "0.000000000000001"}}},
      {"10^999999", {{'+', "10^999999"}, {'-', "10^999999"}}},
      {"-10^999999", {{'-', "9"}, {'-', "10^999999"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decimalSum(c.first, c.steps), sumOneStepAtATime(c.first, c.steps))
        << c.first;
  }
}

// Seed 14 makes the 300 rounds repeat exactly. Odd rounds negate the first term, and the terms mix
// short values, long places and powers of ten.
TEST(DecimalSum, RandomSumsEqualTheRationalSum) {
  std::mt19937_64 rng(14);
  const std::vector<std::string> terms = {"0",
                                          "1",
                                          "0.5",
                                          "0.1",
                                          "7",
                                          "0.000000000000001",
                                          "0.0000000000000001",
                                          "123456789.987654321",
                                          "2.5",
                                          "99999999999999999999",
                                          "0.3333333333333333333333",
                                          "10^300",
                                          "10^300+0.75",
                                          "-10^40"};
  std::uniform_int_distribution<std::size_t> pick(0, terms.size() - 1);
  for (int round = 0; round < 300; ++round) {
    const std::string first = (round % 2 ? "-" : "") + terms[pick(rng)];
    std::vector<Step> steps;
    // From 0 to 29 steps. Zero steps checks start followed directly by take.
    for (int k = 0, n = static_cast<int>(rng() % 30); k < n; ++k)
      steps.push_back({rng() % 2 ? '+' : '-', terms[pick(rng)]});
    // ASSERT stops at the first mismatch, so only that round is reported.
    ASSERT_EQ(decimalSum(first, steps), sumOneStepAtATime(first, steps))
        << "round " << round;
  }
}

// value / d1 / d2 ... as Divide gives it step by step, or "failure".
std::string divideOneStepAtATime(const std::string& dividend,
                                 const std::vector<long>& divisors) {
  try {
    mpq_class v = value(dividend);
    for (long d : divisors) v = mlo::Divide(v, mpq_class(d));
    return text(v);
  } catch (const mlo::GenericFailure&) {
    return "failure";
  }
}

// The same through a run of whole divisions, or "refused" when the run does
// not take the value.
std::string wholeDivisions(const std::string& dividend,
                           const std::vector<long>& divisors) {
  // Returns "refused" when start declines the value, and "failure" when a zero divisor throws in
  // divideBy.
  try {
    mlo::WholeDivisions run;
    if (!run.start(value(dividend))) return "refused";
    for (long d : divisors) run.divideBy(d);
    mpq_class out;
    run.finish(out);
    return text(out);
  } catch (const mlo::GenericFailure&) {
    return "failure";
  }
}

TEST(WholeDivisions, EqualsDivideStepByStep) {
  // 4 * 10^18 fits a long, but two of them multiplied pass 2^64, so the gathered divisor is
  // applied partway through the run. In the row of 28 sevens, the product first passes 2^64 at 23
  // sevens.
  const long kLarge = 4'000'000'000'000'000'000L;
  const std::vector<std::pair<std::string, std::vector<long>>> cases = {
      {"1", {3}},
      {"2", {3, 3, 3}},
      {"-7", {2}},
      {"7", {-2, -3}},
      {"-1", {-7, 1, -1}},
      {"0", {5, 9}},
      {"0.000000000000001", {2}},
      {"123.456", {7, 11, 13, 17, 19, 23, 29, 31, 37, 41}},
      {"1", {1, 1, 1}},
      // divisors whose product overflows a word
      {"10^60", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
                 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
      {"10^60", {kLarge, kLarge, 3, -kLarge}},
      {"-10^5000+0.5", {3, 7, 1000000007, 9}},
      {"10^900000", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
  };
  for (const auto& [dividend, divisors] : cases) {
    EXPECT_EQ(wholeDivisions(dividend, divisors),
              divideOneStepAtATime(dividend, divisors))
        << dividend;
  }
}

// At 10^999990 the value times 10^15 has 999,991 + 15 digits, which is over the bound, so start
// refuses it, and Divide fails on the same value. At 10^999980 the count is 999,996, so start
// accepts it.
TEST(WholeDivisions, RefusesValuesItCannotHoldWithTheSameCuts) {
  // More than 15 places, and a value whose first quotient passes the digit
  // bound with its places: both are left to Divide.
  EXPECT_EQ(wholeDivisions("0.1234567890123456789", {1}), "refused");
  EXPECT_EQ(wholeDivisions("10^999990", {7, 7, 7}), "refused");
  EXPECT_EQ(divideOneStepAtATime("10^999990", {7, 7, 7}), "failure");
  EXPECT_NE(wholeDivisions("10^999980", {7}), "refused");
}

// A zero divisor fails as soon as divideBy sees it, even when the dividend is 0 and before finish
// runs.
TEST(WholeDivisions, ZeroDivisorFailsEvenForZero) {
  EXPECT_EQ(wholeDivisions("0", {0}), "failure");
  EXPECT_EQ(wholeDivisions("5", {3, 0}), "failure");
  EXPECT_EQ(divideOneStepAtATime("5", {3, 0}), "failure");
}

TEST(WholeDivisions, RandomRunsEqualDivide) {
  std::mt19937_64 rng(7);
  const std::vector<std::string> dividends = {"1",
                                              "-1",
                                              "0.5",
                                              "123456789.123456789012345",
                                              "999999999999999999999",
                                              "10^400",
                                              "-10^400+0.000000000000001",
                                              "0.000000000000003"};
  for (int round = 0; round < 300; ++round) {
    const std::string& dividend = dividends[rng() % dividends.size()];
    std::vector<long> divisors;
    for (int k = 0, n = static_cast<int>(rng() % 40); k < n; ++k) {
      // A third of the divisors are rng() >> 1, which keeps the value non-negative as a long. The
      // rest are below 100, with 0 replaced by 1 so no run fails, and a quarter are negated.
      long d = static_cast<long>(rng() % 3 == 0 ? rng() >> 1 : rng() % 100);
      if (d == 0) d = 1;
      divisors.push_back(rng() % 4 == 0 ? -d : d);
    }
    ASSERT_EQ(wholeDivisions(dividend, divisors),
              divideOneStepAtATime(dividend, divisors))
        << "round " << round;
  }
}

}  // namespace
