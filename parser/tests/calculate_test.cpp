// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/parser.h"

namespace {

// One evaluation text and the exact text Parser::Calculate must return for it, whether a number or
// an error message.
struct Case {
  std::string text;
  std::string result;
};

void expectResults(const std::vector<Case>& cases) {
  // Every case is checked even after a failure, and the text is printed in brackets with any
  // mismatch, so spaces and empty texts stay readable.
  for (const auto& c : cases)
    EXPECT_EQ(Parser::Calculate(c.text), c.result) << "[" << c.text << "]";
}

// Computed results drop leading and trailing zeros ("1.50+0" gives "1.5") and cut digits past 15
// places without rounding: 0.1234567890123456789 keeps 0.123456789012345.
TEST(Calculate, SumsAndDifferencesAreExactAndCutAt15Places) {
  expectResults({
      {"5-8", "-3"},
      {"2-3-4", "-5"},
      {"1-1.5", "-0.5"},
      {"0.5+0.25-0.125", "0.625"},
      {"0.1+0.2", "0.3"},
      {"1/3+1/3", "0.666666666666666"},
      {"12*3-4/2+1", "35"},
      {"1/3-1/3", "0"},
      {"100000000000000000000*3+1", "300000000000000000001"},
      {"1.50+0", "1.5"},
      {"007+0", "7"},
      {"0.1234567890123456789+0", "0.123456789012345"},
      {"0.000000000000000001+0", "0"},
      {"2+3*4", "14"},
  });
}

// Alone, a number comes back unchanged, so "2." and ".5" keep their form; a lone text that is not
// one number, such as "1.2.3" or "(3)", gives Math Error.
TEST(Calculate, ALoneTermComesBackAsEnteredWhenItIsANumber) {
  expectResults({
      {"5", "5"},
      {"007", "007"},
      {"2.", "2."},
      {".5", ".5"},
      {"-5", "-5"},
      {"1.2.3", "Math Error"},
      {"12=", "Math Error"},
      {"=", "Math Error"},
      {"1.2.3+0", "Math Error"},
      {"(3)", "Math Error"},
      {"5;3", "Math Error"},
      {".", "Math Error"},
  });
}

// A leading "-" makes the first operand negative, and pow and root accept a negative base; "+5"
// and "7+" are Math Errors, while "*-1" fails the syntax check.
TEST(Calculate, NegativeValuesCarryTheirSign) {
  expectResults({
      {"pow(-2;3)", "-8"},
      {"2*pow(-2;3)", "-16"},
      {"-5+3", "-2"},
      {"-3!", "-6"},
      {"root(-27;3)", "-3"},
      {"pow(2;3)-pow(-2;3)", "16"},
      {"pow(-7;1)%3", "2"},
      {"-5", "-5"},
      {"+5", "Math Error"},
      {"7+", "Math Error"},
      {"-", "Math Error"},
      {"-3+1", "-2"},
      {"pow(-2;2)", "4"},
      {"5+pow(-2;3)", "-3"},
      {"-pow(-2;3)", "8"},
      {"-pow(2;3)*2", "-16"},
      {"pow(2;-1)*-1", "Syntax Error"},
      {"10/pow(-4;1)", "-2.5"},
  });
}

// An error text pasted back in holds letters outside "pow(" and "root(", so it is a Syntax Error
// like any other.
TEST(Calculate, SyntaxErrorsComeFirst) {
  expectResults({
      {"3*-5", "Syntax Error"},
      {"2--1", "Syntax Error"},
      {"5--3", "Syntax Error"},
      {"pow(2;3", "Syntax Error"},
      {"root(9;", "Syntax Error"},
      {"Math Error", "Syntax Error"},
      {"Syntax Error", "Syntax Error"},
      {"3+Math Error", "Syntax Error"},
      {"pow(Syntax Error;2)", "Syntax Error"},
      {"2 + 3", "Syntax Error"},
      {"abc", "Syntax Error"},
  });
}

TEST(Calculate, MathErrorsForValuesThatDoNotExist) {
  expectResults({
      {"1/0", "Math Error"},
      {"5%0", "Math Error"},
      {"0/0", "Math Error"},
      {"root(-4;2)", "Math Error"},
      {"root(4;0)", "Math Error"},
      {"pow(0;-1)", "Math Error"},
      {"root(8;-3)", "Math Error"},
      {"root(-8;-3)", "Math Error"},
      {"pow(2;-)", "Math Error"},
      {"root(-;2)", "Math Error"},
      {"pow(;3)", "Math Error"},
  });
}

// A number beside a function, or after "!" or ")", is multiplied ("3!2" is 12), and an empty root
// degree means 2.
TEST(Calculate, FunctionsAndFactorials) {
  expectResults({
      {"2+3!*pow(2;2)", "26"},
      {"root(9;)+1", "4"},
      {"pow(2;3)4", "32"},
      {"5root(4;)", "10"},
      {"2+root(9;)5", "17"},
      {"3!2", "12"},
      {"pow(2;3)*root(9;)", "24"},
      {"root(9;)*pow(5;2)", "75"},
      {"pow(2;+3)", "8"},
      {"root(8;3)", "2"},
      {"root(2;2)", "1.414213562373095"},
      {"root(100;5)", "2.51188643150958"},
      {"root(2;10)", "1.071773462536293"},
      {"root(0.0001;2)", "0.01"},
      {"pow(2;2)root(9;2)", "Math Error"},
      {"5.root(4;2)", "5.2"},
      {"10!", "3628800"},
      {"0!", "1"},
      {"root(8+1;3)", "Syntax Error"},
      {"pow(0.1;16)", "0"},
      {"pow(3;-1)", "0.333333333333333"},
  });
}

TEST(Calculate, HugeValuesAreRefusedAtOnceAndTinyOnesCut) {
  expectResults({
      {"pow(2;4000000)", "Math Error"},
      {"250000!", "Math Error"},
      {"pow(10;999999)*10", "Math Error"},
      {"99999999999999999999!", "Math Error"},
      {"pow(2;99999999999999999999)", "Math Error"},
      {"pow(0.5;1000000)", "0"},
      {"pow(2;-99999999999)", "0"},
      {"pow(1;99999999999999999999)", "1"},
      {"pow(-1;99999999999999999999)", "-1"},
      {"pow(-1;99999999999999999998)", "1"},
      {"pow(0;99999999999999999999)", "0"},
      {"root(2;1000)", "1.00069338746258"},
      {"root(2;99999999999999999999)", "1"},
  });
  // 10^999999 is a 1 followed by 999999 zeros, exactly one million digits, so subtracting 1 leaves
  // 999999 nines.
  const std::string million = Parser::Calculate("pow(10;999999)");
  EXPECT_EQ(million.size(), 1000000u);
  EXPECT_EQ(million.front(), '1');
  EXPECT_EQ(Parser::Calculate("pow(10;999999)-1"), std::string(999999, '9'));
}

TEST(Calculate, TheDigitBoundHoldsForEveryValue) {
  const std::string million(1000000, '9');
  // It has 999999 places, so with its leading 0 it has exactly one million digits; 100 minus it,
  // the remainder of its negative by 100, has 2 whole digits plus 999999 places, one past the
  // bound.
  const std::string tinyAtTheBound = "0." + std::string(999998, '0') + "1";
  const std::vector<Case> refused = {
      // A lone term is returned as entered only up to the bound.
      {million + "9", "Math Error"},
      {"-" + million + "9", "Math Error"},
      {million + "9.", "Math Error"},
      {"0" + million, "Math Error"},
      // The remainder checks it like every other operation.
      {"-" + tinyAtTheBound + "%100", "Math Error"},
      // Certainly past the bound: answered from the size estimate.
      {"pow(2;3321929)", "Math Error"},
      {"pow(1.0000001;23025860000000)", "Math Error"},
      {"pow(0.5;-3321929)", "Math Error"},
      {"pow(10;999999)*10", "Math Error"},
      {"pow(10;999999)*3*4", "Math Error"},
      {"pow(2;3321928)*2", "Math Error"},
  };
  expectResults(refused);
  const std::vector<Case> kept = {
      {million, million},
      {"-" + million, "-" + million},
      {"007", "007"},
      {"2.", "2."},
      {tinyAtTheBound + "%100", tinyAtTheBound},
      {"pow(10;999999)*0", "0"},
      {million + million + "*0", "0"},
  };
  expectResults(kept);
  // 2^3321928 has one million digits while 2^3321929 is refused; reaching the same power through a
  // product gives the same text.
  EXPECT_EQ(Parser::Calculate("pow(2;3321928)").size(), 1000000u);
  EXPECT_EQ(Parser::Calculate("pow(2;3321927)*2"),
            Parser::Calculate("pow(2;3321928)"));
}

TEST(Calculate, EmptyTextGivesEmptyResult) {
  EXPECT_EQ(Parser::Calculate(""), "");
}

TEST(Calculate, LongSumsEvaluateTermByTerm) {
  std::string text = "0";
  // Each "+1.5-0.5" adds exactly 1, so the 80001-character text sums to 10000.
  for (int i = 0; i < 10000; ++i) text += "+1.5-0.5";
  EXPECT_EQ(Parser::Calculate(text), "10000");
}

}  // namespace
