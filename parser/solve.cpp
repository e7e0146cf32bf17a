// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parser/solve.h"

#include "math_lib_operations/cancellation.h"
#include "math_lib_operations/number_text.h"

void Solve::endOperand() {
  mlo::stopIfRequested(stop_);
  operand_.take(operandValue_);
  // In "2*3" the 2 starts the term and "*" is then applied to the 3.
  if (termOperator_ == 0) {
    term_.start(operandValue_);
  } else {
    term_.apply(termOperator_, operandValue_);
  }
}

void Solve::termOperator(char op) {
  endOperand();
  termOperator_ = op;
  oneOperand_ = false;
}

void Solve::endTerm() {
  endOperand();
  // Reset here so that the next term's first operand starts the term anew rather than being
  // applied to the finished one.
  termOperator_ = 0;
  mpq_class& value = term_.finish();
  if (sumOperator_ == 0) {
    sum_.start(value);
  } else if (sumOperator_ == '+') {
    sum_.add(value);
  } else {
    sum_.subtract(value);
  }
}

void Solve::separator(char op) {
  endTerm();
  sumOperator_ = op;
  oneOperand_ = false;
}

std::string Solve::result() {
  // Still true only when no operator or separator came, so "007" skips the sum; otherwise the last
  // term, which no separator follows, is ended here.
  if (oneOperand_) return operand_.takeAsEntered();
  endTerm();
  return mlo::toNumberText(sum_.take());
}
