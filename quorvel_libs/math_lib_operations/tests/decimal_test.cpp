// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "math_lib_operations/decimal.h"
#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/generic_failure.h"
#include "test_support.h"

namespace {

// Holds one case for a one-argument operation: the input text and the exact text the result must
// come out as.
struct UnaryCase {
  const char* in;
  const char* out;
};

// Runs each input through num, then op, then text, and compares that with the expected text. The
// input is streamed into the failure message, so a failing row names itself.
void expectTable(const std::function<mpq_class(const mpq_class&)>& op,
                 const std::vector<UnaryCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(text(op(num(c.in))), c.out) << c.in;
}

// The cut is toward zero at 15 places, never a rounding. Sixteen nines lose the last nine instead
// of becoming 1. A magnitude below 10^-15 becomes 0 from either sign. Whole numbers of any length
// pass through unchanged.
TEST(Decimal, TruncateCutsTowardZeroAt15Places) {
  expectTable(
      mlo::truncateDecimal,
      {{"0.9999999999999999", "0.999999999999999"},
       {"-1.2345678901234567", "-1.234567890123456"},
       {"0.000000000000000999", "0"},
       {"-0.000000000000000999", "0"},
       {"2.5", "2.5"},
       {"123456789012345678901234567890", "123456789012345678901234567890"}});
  // At 2 places, -1.2345 gives -1.23. Flooring would give -1.24, so this shows the cut goes toward
  // zero.
  EXPECT_EQ(text(mlo::truncateAt(num("1.2345"), 2)), "1.23");
  EXPECT_EQ(text(mlo::truncateAt(num("-1.2345"), 2)), "-1.23");
}

// A terminating value comes back whole at any length, as the 33-place text shows. A
// non-terminating one becomes a 25-place decimal. That decimal is cut, not rounded: -2/3 ends in
// 6, not 7.
TEST(Decimal, RationalToDecimalKeepsTerminatingValues) {
  EXPECT_EQ(text(mlo::rationalToDecimal(mpq_class(1, 8))), "0.125");
  EXPECT_EQ(text(mlo::rationalToDecimal(mpq_class(1, 3))),
            "0.3333333333333333333333333");
  EXPECT_EQ(text(mlo::rationalToDecimal(mpq_class(-2, 3))),
            "-0.6666666666666666666666666");
  const char* longValue = "0.123456789012345678901234567890123";
  EXPECT_EQ(text(mlo::rationalToDecimal(num(longValue))), longValue);
}

// A 5 in the 21st place rounds away from zero for both signs. 0.123456789012345678904999 rounds
// down, and its text drops the trailing zero left at place 20.
TEST(Decimal, RoundsAt20PlacesHalvesAwayFromZero) {
  expectTable(mlo::roundDecimal,
              {{"0.123456789012345678905", "0.12345678901234567891"},
               {"-0.123456789012345678905", "-0.12345678901234567891"},
               {"0.123456789012345678904999", "0.1234567890123456789"}});
  // At 0 places a half goes away from zero, not to the even neighbour. 2.45 gives 2 because only
  // the exact value is compared with the half, with no double rounding through 2.5.
  EXPECT_EQ(text(mlo::roundAt(num("2.5"), 0)), "3");
  EXPECT_EQ(text(mlo::roundAt(num("-2.5"), 0)), "-3");
  EXPECT_EQ(text(mlo::roundAt(num("2.45"), 0)), "2");
}

// The exact quotient is cut at 15 places. 1/7 ends in ...142 even though the next digit is 8. A
// terminating quotient such as 10 / -4 = -2.5 keeps its short form. A zero divisor fails even when
// the dividend is 0.
TEST(Decimal, DivideCutsAt15PlacesAndRefusesZero) {
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"1", "3", "0.333333333333333"},
      {"-2", "3", "-0.666666666666666"},
      {"1", "7", "0.142857142857142"},
      {"1", "8", "0.125"},
      {"0", "5", "0"},
      {"2", "3", "0.666666666666666"},
      {"10", "-4", "-2.5"},
  };
  for (const auto& [a, b, expected] : cases)
    EXPECT_EQ(text(mlo::Divide(num(a), num(b))), expected) << a << "/" << b;
  EXPECT_THROW(mlo::Divide(num("5"), num("0")), mlo::GenericFailure);
  EXPECT_THROW(mlo::Divide(num("0"), num("0")), mlo::GenericFailure);
}

// Each remainder is at least 0 and below the divisor's magnitude: -7 % 3 = 2, 7 % -3 = 1, -5.5 % 2
// = 0.5. For 3 % 0.7 the result is 3 - 4 * 0.7 = 0.2. The last row shows a remainder is not cut at
// 15 places.
TEST(Decimal, RemainderLiesBetweenZeroAndTheDivisor) {
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"7", "3", "1"},
      {"5.5", "2", "1.5"},
      {"3", "0.7", "0.2"},
      {"6", "3", "0"},
      {"-7", "3", "2"},
      {"7", "-3", "1"},
      {"-7", "-3", "2"},
      {"-5.5", "2", "0.5"},
      {"0.1234567890123456789", "1", "0.1234567890123456789"},
  };
  for (const auto& [a, b, expected] : cases) {
    EXPECT_EQ(text(mlo::Remainder(num(a), num(b))), expected) << a << "%" << b;
  }
  EXPECT_THROW(mlo::Remainder(num("5"), num("0")), mlo::GenericFailure);
}

TEST(Decimal, RemainderChecksTheDigitBound) {
  // -10^-999999 % 100 is 100 - 10^-999999: 2 whole and 999,999 fraction
  // digits, one more than the bound allows.
  const mpq_class tiny(1, mlo::powerOfTen(999999));
  EXPECT_THROW(mlo::Remainder(-tiny, num("100")), mlo::GenericFailure);
  // 10 - 10^-999999 has one whole digit fewer than the failing 100 case, which brings it exactly
  // to the bound.
  EXPECT_EQ(mlo::Remainder(-tiny, num("10")), 10 - tiny);  // 1,000,000
  EXPECT_EQ(mlo::Remainder(tiny, num("100")), tiny);
  // Whole operands: the sign rules of the truncating division.
  const mpz_class big = mlo::powerOfTen(500) + 7;
  // With d = 10^500 + 7, d % ±10 is 7 and -d % ±10 is 10 - 7 = 3. -d % (d + 1) is 1 because -d +
  // (d + 1) = 1, for either sign of the divisor.
  const std::vector<std::tuple<mpz_class, mpz_class, mpz_class>> cases = {
      {big, 10, 7},  {-big, 10, 3},      {big, -10, 7},         {-big, -10, 3},
      {big, big, 0}, {-big, big + 1, 1}, {-big, -(big + 1), 1}, {7, big, 7},
  };
  for (const auto& [a, b, expected] : cases) {
    EXPECT_EQ(mlo::Remainder(mpq_class(a), mpq_class(b)), mpq_class(expected))
        << a << " % " << b;
  }
}

// Each operation is exact, then cut at 15 places. (10^-8)^2 = 10^-16 cuts to 0, while (10^-7)^2 =
// 10^-14 survives. Adding 0 still cuts a 19-place operand.
TEST(Decimal, ArithmeticStaysExactThenCuts) {
  EXPECT_EQ(text(mlo::Add(num("0.1"), num("0.2"))), "0.3");
  EXPECT_EQ(text(mlo::Subtract(num("1"), num("1.5"))), "-0.5");
  EXPECT_EQ(text(mlo::Multiply(num("0.00000001"), num("0.00000001"))), "0");
  EXPECT_EQ(text(mlo::Multiply(num("0.0000001"), num("0.0000001"))),
            "0.00000000000001");
  EXPECT_EQ(text(mlo::Add(num("0.1234567890123456789"), num("0"))),
            "0.123456789012345");
  // The in-place forms cut after each step. 10^21 - 10^-16 is stored with only 15 nines after the
  // point. Subtracting 10^21 then gives exactly -10^-15, which shows the stored cut value carries
  // forward.
  mpq_class sum = num("999999999999999999999");
  mlo::AddTo(sum, num("1"));
  EXPECT_EQ(text(sum), "1000000000000000000000");
  mlo::SubtractFrom(sum, num("0.0000000000000001"));
  EXPECT_EQ(text(sum), "999999999999999999999.999999999999999");
  mlo::AddTo(sum, num("-1000000000000000000000"));
  EXPECT_EQ(text(sum), "-0.000000000000001");
}

TEST(DigitBound, AllowsAMillionDigitsAndNoMore) {
  mpz_class largest;
  mpz_ui_pow_ui(largest.get_mpz_t(), 10, mlo::kMaxDigits);
  EXPECT_THROW(mlo::ensureWithinDigitBound(mpq_class(largest)),
               mlo::GenericFailure);  // 1,000,001 digits
  EXPECT_NO_THROW(
      mlo::ensureWithinDigitBound(mpq_class(largest - 1)));  // 1,000,000 nines
  EXPECT_THROW(mlo::Multiply(mpq_class(largest), mpq_class(largest)),
               mlo::GenericFailure);
  EXPECT_TRUE(mlo::hasMoreDigitsThan(mpz_class(1000), 3));
  EXPECT_FALSE(mlo::hasMoreDigitsThan(mpz_class(999), 3));
  EXPECT_FALSE(mlo::hasMoreDigitsThan(mpz_class(-999), 3));
  // Values with places count their fraction digits, right at the bound too.
  const mpq_class withPlaces(largest - 1, mlo::powerOfTen(15));
  EXPECT_NO_THROW(mlo::ensureWithinDigitBound(withPlaces));
  EXPECT_THROW(mlo::ensureWithinDigitBound(withPlaces * 10 + mpq_class(1, 2)),
               mlo::GenericFailure);  // 1,000,001 digits
  // Two whole digits and 999,998 places fill the bound. Adding 900 adds a third whole digit
  // without removing any place.
  const mpq_class almostHundred(largest - 1, mlo::powerOfTen(999998));
  EXPECT_NO_THROW(mlo::ensureWithinDigitBound(almostHundred));  // 99.9...9
  EXPECT_THROW(mlo::ensureWithinDigitBound(almostHundred + 900),
               mlo::GenericFailure);  // 999.9...9, one digit more
}

}  // namespace
