// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include "math_lib_operations/scaled_decimal.h"
#include "math_lib_operations/whole_product.h"
#include "parser/operand.h"

// The value of one term: its operands joined by "*", "/" and "%", applied
// from left to right, fed one operand at a time. A run of whole factors is
// multiplied as a product tree and meets the running value once, which gives
// exactly what multiplying one factor after another gives: a product with a
// whole number cuts nothing when the running value has at most 15 places,
// and with whole factors the running value only grows, so it passes the
// digit bound at the end of the run exactly when it passes it at every step.
// A run of divisions by whole numbers that fit a word is done in place on
// the value scaled by 10^15 (mlo::WholeDivisions), with the same cuts.
class SolveExpression {
 public:
  void start(OperandValue& first);
  void apply(char op, OperandValue& operand);
  // The term's value; the next term starts with start().
  mpq_class& finish();

 private:
  // Takes a whole factor into the run; false when it has to be multiplied
  // on its own.
  bool joinRun(OperandValue& factor);
  void flushRun();
  // Takes a division into the run of whole divisions; false when it has to
  // be done on its own.
  bool joinDivisions(const OperandValue& divisor);
  void endDivisions();

  mpq_class value_;
  mlo::WholeProduct run_;
  mlo::WholeDivisions divisions_;  // while active, it holds the value
  double valueLog10_ = 0;          // log10 |value_| while a run is open
};
