#include "parser/solve.h"

#include "math_lib_operations/decimal.h"
#include "math_lib_operations/number_text.h"

void Solve::endOperand() {
  operand_.take(operandValue_);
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
  termOperator_ = 0;
  mpq_class& value = term_.finish();
  if (sumOperator_ == 0) {
    mpq_swap(sum_.get_mpq_t(), value.get_mpq_t());
  } else if (sumOperator_ == '+') {
    mlo::AddTo(sum_, value);
  } else {
    mlo::SubtractFrom(sum_, value);
  }
}

void Solve::separator(char op) {
  endTerm();
  sumOperator_ = op;
  oneOperand_ = false;
}

std::string Solve::result() {
  if (oneOperand_) return operand_.takeAsEntered();
  endTerm();
  return mlo::toNumberText(sum_);
}
