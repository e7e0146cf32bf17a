// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parser/solve_expression.h"

#include <cmath>
#include <optional>

#include "math_lib_operations/constants.h"
#include "math_lib_operations/decimal.h"
#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/generic_failure.h"

namespace {

double log10Of(const OperandValue& v) {
  return v.isSmall ? std::log10(std::fabs(static_cast<double>(v.small)))
                   : mlo::log10Abs(v.big);
}

// True when a rational has at most as many places as a result keeps, so that
// multiplying it by a whole number cuts nothing.
bool hasAtMostResultPlaces(const mpq_class& value) {
  return mlo::truncateAt(value, mlo::kResultPlaces) == value;
}

// The whole value of an operand that fits a machine word.
std::optional<long> wordValue(const OperandValue& v) {
  if (v.isSmall) return v.small;
  if (v.big.get_den() == 1 && v.big.get_num().fits_slong_p())
    return v.big.get_num().get_si();
  return std::nullopt;
}

}  // namespace

void SolveExpression::start(OperandValue& first) {
  if (first.isSmall) {
    value_ = first.small;
  } else {
    mpq_swap(value_.get_mpq_t(), first.big.get_mpq_t());
  }
}

bool SolveExpression::joinRun(OperandValue& factor) {
  if (!factor.isWhole()) return false;
  const bool wholeValue = value_.get_den() == 1;
  if (run_.empty()) {
    if (!wholeValue && !hasAtMostResultPlaces(value_)) return false;
    valueLog10_ = mlo::log10Abs(value_);
  }
  const double estimate = valueLog10_ + run_.log10Magnitude() + log10Of(factor);
  const auto bound = static_cast<double>(mlo::kMaxDigits);
  // Certainly past the bound: the step-by-step product would fail here too.
  if (estimate > bound + 2) throw mlo::GenericFailure("value too large");
  // A value with places could pass the bound on the way and come back under
  // it by losing places; near the bound such steps go one by one.
  const auto places = static_cast<double>(mlo::kResultPlaces);
  if (!wholeValue && estimate + places + 1 > bound - 2) return false;
  if (factor.isSmall) {
    run_.multiplyBy(factor.small);
  } else {
    run_.multiplyBy(factor.big.get_num());
  }
  return true;
}

void SolveExpression::flushRun() {
  if (run_.empty()) return;
  const mpz_class product = run_.take();
  if (value_.get_den() == 1) {
    mpz_mul(value_.get_num_mpz_t(), value_.get_num_mpz_t(),
            product.get_mpz_t());
  } else {
    value_ *= mpq_class(product);
  }
  mlo::ensureWithinDigitBound(value_);
}

bool SolveExpression::joinDivisions(const OperandValue& divisor) {
  const std::optional<long> word = wordValue(divisor);
  if (!word) return false;
  if (!divisions_.active()) {
    flushRun();
    if (!divisions_.start(value_)) return false;
  }
  divisions_.divideBy(*word);
  return true;
}

void SolveExpression::endDivisions() {
  if (divisions_.active()) divisions_.finish(value_);
}

void SolveExpression::apply(char op, OperandValue& operand) {
  if (op == '/' && joinDivisions(operand)) return;
  endDivisions();
  if (op == '*') {
    // 0 times anything is 0, whatever its size.
    if (run_.empty() && value_ == 0) return;
    if (operand.isZero()) {
      flushRun();
      value_ = 0;
      return;
    }
    if (joinRun(operand)) return;
    flushRun();
    value_ = mlo::Multiply(value_, operand.exact());
    return;
  }
  flushRun();
  if (op == '/') {
    value_ = mlo::Divide(value_, operand.exact());
  } else {
    value_ = mlo::Remainder(value_, operand.exact());
  }
}

mpq_class& SolveExpression::finish() {
  endDivisions();
  flushRun();
  return value_;
}
