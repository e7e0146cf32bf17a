#pragma once

#include <gmpxx.h>

#include "math_lib_operations/whole_product.h"
#include "parser/operand.h"

// The value of one term: its operands joined by "*", "/" and "%", applied
// from left to right, fed one operand at a time. A run of whole factors is
// multiplied as a product tree and meets the running value once, which gives
// exactly what multiplying one factor after another gives: a product with a
// whole number cuts nothing when the running value has at most 15 places,
// and with whole factors the running value only grows, so it passes the
// digit bound at the end of the run exactly when it passes it at every step.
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

  mpq_class value_;
  mlo::WholeProduct run_;
  double valueLog10_ = 0;  // log10 |value_| while a run is open
};
