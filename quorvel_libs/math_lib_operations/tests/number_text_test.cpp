// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math_lib_operations/generic_failure.h"
#include "math_lib_operations/number_text.h"

namespace {

// The value text is read by mpq_class's own string constructor, so expected values never pass
// through the reader under test.
struct ReadCase {
  const char* text;
  const char* value;  // as "numerator/denominator"
};

// Every accepted text must also satisfy isNumberText, which keeps the checker and the reader in
// agreement. The cases cover an optional sign, a leading or trailing point, leading zeros, and
// exponents in either letter case with an optional sign. They also show -0 reads as 0.
TEST(NumberText, ReadsEveryFormOfNumberText) {
  const std::vector<ReadCase> cases = {
      {"5", "5"},
      {"+5", "5"},
      {"007", "7"},
      {"-5", "-5"},
      {"5.", "5"},
      {".5", "1/2"},
      {"+.5", "1/2"},
      {"-.5", "-1/2"},
      {"1.50", "3/2"},
      {"0.000", "0"},
      {"-0", "0"},
      {"2.5E3", "2500"},
      {"1e+15", "1000000000000000"},
      {"1e-20", "1/100000000000000000000"},
      {"1e+25", "10000000000000000000000000"},
      {"-0.125", "-1/8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mlo::parseNumber(c.text), mpq_class(c.value)) << c.text;
    EXPECT_TRUE(mlo::isNumberText(c.text)) << c.text;
  }
}

// Each rejected text must make parseNumber throw and isNumberText return false. The cases cover
// empty text, a lone sign or point, spaces on either side, doubled signs or points, an exponent
// without digits, commas, hex and bracketed or suffixed forms.
TEST(NumberText, RefusesEverythingElse) {
  for (const char* bad :
       {"",    ".",    "-",    "+",          "-.",  "e5", "1.2.3",
        "1,5", " 5",   "5 ",   "--5",        "5-",  "1e", "1e+",
        "abc", "0x10", "1..2", "Math Error", "(3)", "5!"}) {
    EXPECT_THROW(mlo::parseNumber(bad), mlo::GenericFailure)
        << "[" << bad << "]";
    EXPECT_FALSE(mlo::isNumberText(bad)) << "[" << bad << "]";
  }
}

// parseWholeNumber takes an optional sign and digits of any length, past a machine word as the 20
// nines show. It refuses a point, even a trailing one, and any exponent.
TEST(NumberText, ReadsWholeNumbersOnly) {
  EXPECT_EQ(mlo::parseWholeNumber("42"), 42);
  EXPECT_EQ(mlo::parseWholeNumber("-3"), -3);
  EXPECT_EQ(mlo::parseWholeNumber("+0"), 0);
  EXPECT_EQ(mlo::parseWholeNumber("99999999999999999999"),
            mpz_class("99999999999999999999"));
  for (const char* bad :
       {"", "-", "+", "2.", "2.5", ".5", "1e3", "--1", " 1"}) {
    EXPECT_THROW(mlo::parseWholeNumber(bad), mlo::GenericFailure)
        << "[" << bad << "]";
  }
}

// Output has no exponent and no trailing zeros, and keeps every leading zero of 1/10^15. Reading
// 2.50 and writing it back gives 2.5, and -0.0 gives 0.
TEST(NumberText, WritesPlainDecimals) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"3", "3"},
      {"-3", "-3"},
      {"0", "0"},
      {"1/2", "0.5"},
      {"-1/8", "-0.125"},
      {"5/2", "2.5"},
      {"1/1000", "0.001"},
      {"1/1000000000000000", "0.000000000000001"},
      {"100000000000000000000", "100000000000000000000"},
      {"-123456789/100", "-1234567.89"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(mlo::toNumberText(mpq_class(value)), expected) << value;
  }
  EXPECT_EQ(mlo::toNumberText(mlo::parseNumber("2.50")), "2.5");
  EXPECT_EQ(mlo::toNumberText(mlo::parseNumber("-0.0")), "0");
}

// 1/3 has no finite decimal text, so writing it fails instead of cutting it.
TEST(NumberText, WritingANonTerminatingValueFails) {
  EXPECT_THROW(mlo::toNumberText(mpq_class(1, 3)), mlo::GenericFailure);
}

// A negative value with 5000 digits on each side of the point must survive reading and writing
// unchanged.
TEST(NumberText, RoundTripsLongValues) {
  const std::string digits(5000, '7');
  const std::string text = "-" + digits + "." + digits;
  EXPECT_EQ(mlo::toNumberText(mlo::parseNumber(text)), text);
}

}  // namespace
