// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <stop_token>
#include <string>
#include <utility>

#include "math_lib_operations/scaled_decimal.h"
#include "parser/operand.h"
#include "parser/pieces.h"
#include "parser/solve_expression.h"

// Adds and subtracts the terms from left to right as they arrive, each term
// evaluated by SolveExpression. A text that is one operand alone comes back
// as it was entered, as long as it is a number of at most kMaxDigits digits.
// The running sum is a scaled decimal (mlo::DecimalSum), so a short term
// added to a huge sum costs no pass over it. Before each operand is taken,
// a requested stop raises mlo::Cancelled.
class Solve : public TermSink {
 public:
  Solve() = default;
  explicit Solve(std::stop_token stop) : stop_(std::move(stop)) {}

  void operandChars(std::string_view run) override { operand_.addChars(run); }
  void operandValue(mpq_class& value) override { operand_.addValue(value); }
  void termOperator(char op) override;
  void separator(char op) override;

  // The result text, once the whole text has been handed on.
  std::string result();

 private:
  void endOperand();
  void endTerm();

  Operand operand_;
  OperandValue operandValue_;
  SolveExpression term_;
  char termOperator_ = 0;  // before the operand being read; 0 for the first
  bool oneOperand_ = true;
  mlo::DecimalSum sum_;
  std::stop_token stop_;
  char sumOperator_ = 0;  // before the term being read; 0 for the first
};
