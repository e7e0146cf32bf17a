// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "math_lib_operations/decimal.h"
#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"
#include "math_lib_operations/number_text.h"
#include "parser/parser.h"

// The engine keeps running sums and runs of whole divisions as scaled
// decimals. Here texts of every mix of + - * / % on small, negative,
// many-place and huge values are folded one step at a time with the number
// library's rational operations, and the engine must give the same text.
namespace {

// Each operand carries both the text handed to the engine and the exact value the fold computes
// with, so neither has to be derived from the other during a test.
struct Operand {
  std::string text;
  mpq_class value;
};

// The value comes from the library's own parser, so the fold reads a number text exactly as the
// library reads it.
Operand number(const std::string& text) {
  return {text, mlo::parseNumber(text)};
}
// Writes the engine's power notation with ";" between base and exponent: power(-2, 3) gives the
// text "pow(-2;3)" and the value -8 from mlo::Power.
Operand power(long base, unsigned long exponent) {
  return {"pow(" + std::to_string(base) + ";" + std::to_string(exponent) + ")",
          mlo::Power(base, exponent)};
}

// A text "o0 op1 o1 op2 o2 ..." and its value folded step by step: each term
// from left to right, the terms summed from left to right.
class Fold {
 public:
  // The first operand opens the first term; sumOp_ stays 0, which tells endTerm that this term
  // becomes sum_ as it is.
  explicit Fold(const Operand& first) : text_(first.text), term_(first.value) {}

  // The text keeps growing after a failure, so the engine always sees the whole text, while the
  // expected answer stays "Math Error".
  void apply(char op, const Operand& operand) {
    text_ += op;
    text_ += operand.text;
    // Once a step has thrown, no later step is computed: the first failure decides the expected
    // answer.
    if (failed_) return;
    try {
      step(op, operand.value);
    } catch (const mlo::GenericFailure&) {
      failed_ = true;
    }
  }

  const std::string& text() const { return text_; }

  // Closes the last open term into sum_ and writes the sum as a number text; a failure while
  // adding that last term also gives "Math Error".
  std::string expected() {
    if (failed_) return "Math Error";
    try {
      endTerm();
      return mlo::toNumberText(sum_);
    } catch (const mlo::GenericFailure&) {
      return "Math Error";
    }
  }

 private:
  // "+" and "-" close the running term and open a new one with v, while "*", "/" and any other
  // character, which here is "%", fold v into the term. For "7/7+0.5" the term 7 becomes 1, "+"
  // makes sum_ 1 and opens the term 0.5, and expected() then gives 1.5.
  void step(char op, const mpq_class& v) {
    if (op == '+' || op == '-') {
      endTerm();
      sumOp_ = op;
      term_ = v;
    } else if (op == '*') {
      term_ = mlo::Multiply(term_, v);
    } else if (op == '/') {
      term_ = mlo::Divide(term_, v);
    } else {
      term_ = mlo::Remainder(term_, v);
    }
  }

  // sumOp_ is the sign that stood before the term being closed: for "5-2+1" the sum becomes 5,
  // then 3, then 4.
  void endTerm() {
    if (sumOp_ == 0) {
      sum_ = term_;
    } else if (sumOp_ == '+') {
      mlo::AddTo(sum_, term_);
    } else {
      mlo::SubtractFrom(sum_, term_);
    }
  }

  std::string text_;
  mpq_class term_;
  mpq_class sum_;
  // 0 until the first "+" or "-"; after that it holds the sign before the open term.
  char sumOp_ = 0;
  bool failed_ = false;
};

// Only the first 200 characters of the text are printed on a mismatch, which keeps messages for
// long random chains short.
void expectEngineEqualsFold(Fold& fold) {
  EXPECT_EQ(Parser::Calculate(fold.text()), fold.expected())
      << "[" << fold.text().substr(0, 200) << "]";
}

// The later cases start from 10^999984 to 10^999999, values of up to 1,000,000 digits, where a
// small added part with places or a run of divisions by 7 is added to a value close to the
// engine's digit bound.
TEST(FastPaths, HugeValuesWithShortStepsEqualTheStepByStepFold) {
  struct Case {
    Operand first;
    std::vector<std::pair<char, Operand>> steps;
  };
  const Operand huge = power(10, 5000);
  const Operand half = number("0.5");
  const Operand tenth = number("0.1");
  const Operand seven = number("7");
  const std::vector<Case> cases = {
      {huge, {{'+', half}, {'+', half}, {'-', tenth}, {'-', half}}},
      {huge, {{'/', seven}, {'/', seven}, {'+', half}, {'/', seven}}},
      {huge, {{'-', huge}, {'-', half}, {'-', tenth}, {'+', number("1")}}},
      {number("0.3"), {{'-', huge}, {'+', huge}, {'-', half}}},
      {huge, {{'/', seven}, {'*', seven}, {'/', number("1")}, {'%', seven}}},
      {huge, {{'/', power(-2, 3)}, {'/', number("3")}, {'-', half}}},
      {huge, {{'/', number("0.7")}, {'/', seven}, {'/', number("7.0")}}},
      {number("1.1234567890123456789"),
       {{'/', seven}, {'+', number("0.0000000000000001")}, {'-', huge}}},
      {huge, {{'%', number("0.1234567890123456789")}, {'/', number("3")}}},
      {huge, {{'/', number("0")}, {'+', half}}},
      {power(10, 999990), {{'+', half}, {'-', tenth}}},
      {power(10, 999990), {{'/', seven}, {'/', seven}}},
      {power(10, 999984), {{'/', seven}, {'/', seven}, {'+', half}}},
      {power(10, 999985), {{'/', seven}, {'+', number("0.000000000000001")}}},
      {power(10, 999999), {{'+', half}}},
      {power(10, 999999), {{'+', number("1")}, {'-', number("1")}}},
  };
  // Every case builds a fresh fold, so no sum or failure carries over from the case before.
  for (const Case& c : cases) {
    Fold fold(c.first);
    for (const auto& [op, operand] : c.steps) fold.apply(op, operand);
    expectEngineEqualsFold(fold);
  }
}

TEST(FastPaths, RandomMixesEqualTheStepByStepFold) {
  // A fixed seed gives the same 400 chains on every run, so a failing text can be reproduced.
  std::mt19937_64 rng(1414);
  const std::vector<Operand> operands = {number("0.5"),
                                         number("0.1"),
                                         number("7"),
                                         number("3"),
                                         number("0"),
                                         number("1"),
                                         number("2.5"),
                                         number("0.000000000000001"),
                                         number("1.1234567890123456789"),
                                         number("123456789012345678901234"),
                                         number("999999999999999999"),
                                         power(10, 3000),
                                         power(-2, 3),
                                         power(-7, 101),
                                         power(7, 500)};
  // "/" stands three times among the nine characters, and "+" and "-" twice each, so runs of whole
  // divisions come up often.
  const std::string ops = "+-*/%//+-";
  for (int round = 0; round < 400; ++round) {
    Fold fold(operands[rng() % operands.size()]);
    // Each chain gets 1 + rng() % 30 steps, so between 1 and 30 operators follow the first
    // operand.
    for (int k = 0, n = 1 + static_cast<int>(rng() % 30); k < n; ++k)
      fold.apply(ops[rng() % ops.size()], operands[rng() % operands.size()]);
    expectEngineEqualsFold(fold);
  }
}

}  // namespace
