// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math_lib_operations/generic_failure.h"
#include "math_lib_operations/number_text.h"
#include "parser/div_to_expressions.h"
#include "parser/parser.h"
#include "parser/solve.h"

namespace {

// Writes what SolveUnaryOps hands on back into one text.
class TextOfPieces : public PieceSink {
 public:
  // Values are written as number texts, so the stage output can be compared with plain strings
  // such as "2*9+1".
  void chars(std::string_view run) override { text.append(run); }
  void value(mpq_class& value) override { text += mlo::toNumberText(value); }
  std::string text;
};

// Writes the terms DivToExpressions hands on as a term list: terms and the
// "+" and "-" between them.
class TermListOf : public TermSink {
 public:
  // Operand characters and values are appended to the last entry of list, which is created on
  // first use.
  void operandChars(std::string_view run) override { current().append(run); }
  void operandValue(mpq_class& value) override {
    current() += mlo::toNumberText(value);
  }
  void termOperator(char op) override { current() += op; }
  // Calling current() first makes sure a term exists before the separator, so "+5" gives "", "+",
  // "5". The empty entry opened after each separator is why "7+" ends with "".
  void separator(char op) override {
    current();
    list.emplace_back(1, op);
    list.emplace_back();
  }
  std::vector<std::string> list;

 private:
  std::string& current() {
    if (list.empty()) list.emplace_back();
    return list.back();
  }
};

}  // namespace

// Reaches the engine's stages one at a time, on plain texts.
struct ParserStages {
  static std::string solveUnaryOps(std::string_view text) {
    TextOfPieces out;
    Parser::SolveUnaryOps(text, out);
    return out.text;
  }

  static std::vector<std::string> divToExpressions(std::string_view text) {
    TermListOf out;
    DivToExpressions split(out);
    // An empty text is never passed to chars(), so the list stays empty for "".
    if (!text.empty()) split.chars(text);
    return out.list;
  }

  // A term with at least one of "*", "/" and "%", through the term fold.
  static std::string solveExpression(std::string_view term) {
    // Solve receives the terms from DivToExpressions; result() is read only after the whole term
    // has been passed in.
    Solve solve;
    DivToExpressions split(solve);
    split.chars(term);
    return solve.result();
  }
};

namespace {

TEST(SolveUnaryOps, ReplacesFunctionsAndFactorialsByTheirValues) {
  // Roots that do not come out exact are cut at 15 places, as "root(2;2)" shows, while
  // "root(27;3)" gives the whole value 3.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"pow(2;10)", "1024"},
      {"2*pow(3;2)+1", "2*9+1"},
      {"pow(2;-1)", "0.5"},
      {"pow(2.5;2)", "6.25"},
      {"pow(-2;3)", "-8"},
      {"root(2;2)", "1.414213562373095"},
      {"root(27;3)+1", "3+1"},
      {"root(0.25;2)", "0.5"},
      {"pow(2;2)*root(9;2)", "4*3"},
      {"pow(2;2)root(9;2)",
       "4root(9;2)"},  // the letter right after a value is not examined
      {"3!", "6"},
      {"0!", "1"},
      {"3!+4!", "6+24"},
      {"2*3!", "2*6"},
      {"5%3!", "5%6"},
      {"10!+1", "3628800+1"},
      {"1+2!*pow(2;2)", "1+2*4"},
      {"-3!", "-6"},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(ParserStages::solveUnaryOps(in), out) << in;
  // Each bad text throws GenericFailure out of the stage itself instead of yielding a text.
  for (const char* bad :
       {"root(-4;2)", "root(4;0)", "pow(0;-1)", "2.5!", "!5"}) {
    EXPECT_THROW(ParserStages::solveUnaryOps(bad), mlo::GenericFailure) << bad;
  }
}

TEST(DivToExpressions, SplitsAtSeparatorsButKeepsSigns) {
  using List = std::vector<std::string>;
  // A sign right after a separator or after "*" stays with the term that follows, so "2*-8-3" is
  // split only at its second "-".
  EXPECT_EQ(ParserStages::divToExpressions("12*3-4/2+1"),
            (List{"12*3", "-", "4/2", "+", "1"}));
  EXPECT_EQ(ParserStages::divToExpressions("5"), (List{"5"}));
  EXPECT_EQ(ParserStages::divToExpressions("-5"), (List{"-5"}));
  EXPECT_EQ(ParserStages::divToExpressions("7+"), (List{"7", "+", ""}));
  EXPECT_EQ(ParserStages::divToExpressions("+5"), (List{"", "+", "5"}));
  EXPECT_EQ(ParserStages::divToExpressions("1+-2"), (List{"1", "+", "-2"}));
  EXPECT_EQ(ParserStages::divToExpressions("8--8"), (List{"8", "-", "-8"}));
  EXPECT_EQ(ParserStages::divToExpressions("2*-8-3"), (List{"2*-8", "-", "3"}));
  EXPECT_EQ(ParserStages::divToExpressions(""), (List{}));
}

TEST(SolveExpression, AppliesTermOperatorsLeftToRight) {
  // Operators apply left to right: "2*3%4/5" gives 6, then 6%4 = 2, then 2/5 = 0.4. The quotient
  // in "1/3*3" is cut before the multiplication, which gives 0.999999999999999, and 10^-16 is cut
  // to 0 at 15 places.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"2*3%4/5", "0.4"},
      {"8/2/2", "2"},
      {"10%4*2", "4"},
      {"2*3*4/5", "4.8"},
      {"1/3*3", "0.999999999999999"},
      {"2/3*3", "1.999999999999998"},
      {"1.5*1.5", "2.25"},
      {"1.20*1", "1.2"},
      {"2*.5", "1"},
      {"0.0000001*0.0000001", "0.00000000000001"},
      {"0.00000001*0.00000001", "0"},
      {"7.5%2", "1.5"},
      {"3%0.7", "0.2"},
      {"0.1234567890123456789%1", "0.1234567890123456789"},
      {"0*5", "0"},
      {"5*0", "0"},
      {"2*-8", "-16"},
      {"-7%3", "2"},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(ParserStages::solveExpression(in), out) << in;
  // Division or remainder by zero, a missing operand, a doubled operator and a number with two
  // points all throw GenericFailure.
  for (const char* bad : {"5/0", "5%0", "0/0", "5*", "*5", "1.2.3*2", "5**2"}) {
    EXPECT_THROW(ParserStages::solveExpression(bad), mlo::GenericFailure)
        << bad;
  }
}

}  // namespace

namespace {

TEST(SolveUnaryOps, FactorialOperandsReachBackOverEarlierValues) {
  // "=" is no boundary, so the operand takes in the value before it.
  EXPECT_THROW(ParserStages::solveUnaryOps("pow(2;2)=3!"), mlo::GenericFailure);
  EXPECT_THROW(ParserStages::solveUnaryOps("1+pow(2;2)=pow(3;1)=3!"),
               mlo::GenericFailure);
  // Here "*" stands before the factorial, so 3! takes only the 3 and becomes 6, while "=" passes
  // through as a character.
  EXPECT_EQ(ParserStages::solveUnaryOps("1+pow(2;2)=5*3!"), "1+4=5*6");
  EXPECT_EQ(ParserStages::solveUnaryOps("pow(2;2)*3!"), "4*6");
}

}  // namespace
