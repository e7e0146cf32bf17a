// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math_lib_operations/decimal.h"
#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"
#include "test_support.h"

namespace {

struct BinaryCase {
  const char* a;
  const char* b;
  const char* expected;  // nullptr: raises the failure
};

void expectTable(mpq_class (*op)(const mpq_class&, const mpz_class&),
                 const std::vector<BinaryCase>& cases) {
  for (const auto& c : cases) {
    if (c.expected == nullptr) {
      EXPECT_THROW(op(num(c.a), mpz_class(c.b)), mlo::GenericFailure)
          << c.a << ", " << c.b;
    } else {
      EXPECT_EQ(text(op(num(c.a), mpz_class(c.b))), c.expected)
          << c.a << ", " << c.b;
    }
  }
}

TEST(Factorial, IsExactAndRefusesNegativeAndHugeOperands) {
  EXPECT_EQ(mlo::Factorial(0), 1);
  EXPECT_EQ(mlo::Factorial(1), 1);
  EXPECT_EQ(mlo::Factorial(5), 120);
  EXPECT_EQ(mlo::Factorial(10), 3628800);
  EXPECT_EQ(mlo::Factorial(25), mpz_class("15511210043330985984000000"));
  EXPECT_THROW(mlo::Factorial(-1), mlo::GenericFailure);
  EXPECT_THROW(mlo::Factorial(250000), mlo::GenericFailure);
  EXPECT_THROW(mlo::Factorial(mpz_class("99999999999999999999")),
               mlo::GenericFailure);
}

TEST(Power, MatchesTheWorkedExamples) {
  const std::vector<BinaryCase> cases = {
      {"2", "10", "1024"},
      {"0.5", "2", "0.25"},
      {"1.1", "2", "1.21"},
      {"2", "-3", "0.125"},
      {"3", "-1", "0.333333333333333"},
      {"-2", "3", "-8"},
      {"-2", "-1", "-0.5"},
      {"0", "5", "0"},
      {"0", "-1", nullptr},
      {"0.1", "16", "0"},
      {"0", "0", "1"},
      {"7", "0", "1"},
      {"0.1234567890123456789", "1", "0.1234567890123456789"},
      {"0.1234567890123456789", "2", "0.015241578753238"},
      {"-2", "2", "4"},
      {"1.5", "-2", "0.444444444444444"},
  };
  expectTable(mlo::Power, cases);
}

TEST(Power, HugeExponentsGiveTheLimitOrAreRefused) {
  const std::vector<BinaryCase> cases = {
      {"0.5", "1000000", "0"},
      {"2", "-99999999999", "0"},
      {"1", "99999999999999999999", "1"},
      {"-1", "99999999999999999999", "-1"},
      {"-1", "99999999999999999998", "1"},
      {"-1", "-99999999999999999999", "-1"},
      {"0", "99999999999999999999", "0"},
      {"2", "4000000", nullptr},
      {"2", "99999999999999999999", nullptr},
      {"0.5", "-99999999999999999999", nullptr},
      {"0", "-99999999999999999999", nullptr},
  };
  expectTable(mlo::Power, cases);
  const mpq_class big = mlo::Power(num("10"), mpz_class(999999));
  EXPECT_EQ(text(big).size(), 1000000u);
}

TEST(Power, BasesNearOneWithLargeExponentsKeepTheir15Places) {
  // Exact values too long to form; expected digits from a 120-digit decimal
  // computation.
  const std::vector<BinaryCase> cases = {
      {"1.0001", "1000000",
       "26747109931421401729483544817907127664007597.525044973841741"},
      {"-1.0001", "1000001",
       "-26749784642414543869656493172388918376773998.284797478339126"},
      {"1.00000000001", "300000", "1.000003000004499"},
      {"0.999999999999", "99999999999", "0.904837418036819"},
      {"0.99999999999999999999", "99999999999999999999", "0.367879441171442"},
      {"1.0000000001", "-99999999999999999999", "0"},
      {"1.5", "99999999999", nullptr},
  };
  expectTable(mlo::Power, cases);
  // Just above a multiple of 10^-15: the value rounds to that multiple in
  // any precision that can be afforded, and still comes out exactly.
  std::string nearOne(5003, '0');
  nearOne[0] = '1';
  nearOne[1] = '.';
  nearOne.back() = '1';
  EXPECT_EQ(text(mlo::Power(num(nearOne), mpz_class("1000000000000"))), "1");
}

TEST(Root, MatchesTheNewtonIterationResults) {
  const std::vector<BinaryCase> cases = {
      {"2", "2", "1.414213562373095"},
      {"9", "2", "3"},
      {"2", "3", "1.259921049894873"},
      {"100", "5", "2.51188643150958"},
      {"0.0001", "2", "0.01"},
      {"-27", "3", "-3"},
      {"2", "10", "1.071773462536293"},
      {"1.50", "1", "1.5"},
      {"0", "2", "0"},
      {"-4", "2", nullptr},
      {"4", "0", nullptr},
      {"0", "0", nullptr},
      {"8", "-3", nullptr},
      {"-8", "-3", nullptr},
      {"0.25", "2", "0.5"},
      {"27", "3", "3"},
      {"2", "1000", "1.00069338746258"},
      {"2", "99999999999999999999", "1"},
      {"0.5", "99999999999999999999", "0.999999999999999"},
      {"1000000", "6", "10"},
  };
  expectTable(mlo::Root, cases);
}

TEST(Root, LargeDegreesBracketTheTrueRoot) {
  // Checked by powers alone, without taking a root: the result r (in units
  // of 10^-15) is the cut at 15 places of the root rounded at 20, so the true
  // root y of x satisfies r*10^5 - 1/2 <= y*10^20 < (r+1)*10^5 - 1/2. Raised
  // to the degree n and doubled to stay in integers, with x = p/q:
  //   (2r*10^5 - 1)^n * q <= p * 2^n * 10^(20n) < (2(r+1)*10^5 - 1)^n * q.
  // Degrees on both sides of the switch between the exact integer root and
  // MPFR.
  for (const char* radicand : {"2", "123456789.123", "0.3", "7"}) {
    for (unsigned long degree :
         {97UL, 499UL, 500UL, 501UL, 777UL, 1000UL, 3000UL}) {
      SCOPED_TRACE(std::string(radicand) + " root " + std::to_string(degree));
      const mpq_class x = num(radicand);
      const mpq_class result = mlo::Root(x, mpz_class(degree));
      const mpq_class scaled = result * mlo::powerOfTen(15);
      ASSERT_EQ(scaled.get_den(), 1);
      const mpz_class r = scaled.get_num();
      const auto power = [degree](const mpz_class& base) {
        mpz_class out;
        mpz_pow_ui(out.get_mpz_t(), base.get_mpz_t(), degree);
        return out;
      };
      const mpz_class tenToFive = mlo::powerOfTen(5);
      const mpz_class target =
          x.get_num() * power(mpz_class(2)) * mlo::powerOfTen(20 * degree);
      EXPECT_LE(power(2 * r * tenToFive - 1) * x.get_den(), target);
      EXPECT_LT(target, power(2 * (r + 1) * tenToFive - 1) * x.get_den());
    }
  }
}

}  // namespace
