// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parser/operand.h"

#include <utility>

#include "math_lib_operations/constants.h"
#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/generic_failure.h"
#include "math_lib_operations/number_text.h"
#include "parser/notation.h"

namespace {

using notation::isDigit;

}  // namespace

const mpq_class& OperandValue::exact() {
  // The small form is copied into `big` only once; after that `isSmall` is false and later calls
  // return `big` directly.
  if (isSmall) {
    big = small;
    isSmall = false;
  }
  return big;
}

void Operand::append(std::string_view chars) {
  for (char c : chars) {
    // `shape_` only moves forward: kSigns to kWhole at the first digit, and to kFraction at the
    // first '.'. A '-' is accepted only before any digit or dot, and a second '.' or any other
    // character throws.
    if (isDigit(c)) {
      if (shape_ == Shape::kSigns) shape_ = Shape::kWhole;
      ++digits_;
    } else if (c == '-' && shape_ == Shape::kSigns) {
    } else if (c == '.' && shape_ != Shape::kFraction) {
      shape_ = Shape::kFraction;
    } else {
      throw mlo::GenericFailure("not a number");
    }
  }
  // Every character is checked before `chars_` grows, so a throwing run is never stored.
  chars_.append(chars);
}

// A value that meets characters becomes characters itself.
void Operand::writeValueOut() {
  const std::string signs(signs_, '-');
  const std::string digits = mlo::toNumberText(value_);
  state_ = State::kChars;
  // The signs go in first, while `shape_` is still kSigns, which is the only place append accepts
  // '-'.
  append(signs);
  append(digits);
}

void Operand::addChars(std::string_view run) {
  if (state_ == State::kValue) writeValueOut();
  state_ = State::kChars;
  append(run);
}

void Operand::addValue(mpq_class& value) {
  // The characters so far are nothing but '-' signs. Their count moves into `signs_`, and the
  // value is swapped in, leaving the caller's object holding the old `value_`.
  const bool onlySigns = state_ == State::kEmpty ||
                         (state_ == State::kChars && shape_ == Shape::kSigns);
  if (onlySigns) {
    signs_ = chars_.size();
    chars_.clear();
    mpq_swap(value_.get_mpq_t(), value.get_mpq_t());
    state_ = State::kValue;
    return;
  }
  if (state_ == State::kValue) writeValueOut();
  append(mlo::toNumberText(value));
}

void Operand::reset() {
  state_ = State::kEmpty;
  signs_ = 0;
  chars_.clear();
  shape_ = Shape::kSigns;
  digits_ = 0;
}

void Operand::take(OperandValue& out) {
  if (state_ == State::kValue) {
    out.isSmall = false;
    mpq_swap(out.big.get_mpq_t(), value_.get_mpq_t());
    // An odd count of signs negates: "--" before 5 gives 5, and "-" before 5 gives -5.
    if (signs_ % 2 == 1) mpq_neg(out.big.get_mpq_t(), out.big.get_mpq_t());
    reset();
    return;
  }
  if (digits_ == 0) throw mlo::GenericFailure("not a number");
  // `digits_` > 0 means a non-'-' character exists, so this is never npos. For example, "---12"
  // gives 3 signs, so the result is negative and the number text is "12".
  const std::size_t signs = chars_.find_first_not_of('-');
  const bool negative = signs % 2 == 1;
  const std::string_view number = std::string_view(chars_).substr(signs);
  if (shape_ == Shape::kWhole && digits_ <= mlo::kWordDigits) {
    long magnitude = 0;
    for (char c : number) magnitude = magnitude * 10 + (c - '0');
    out.isSmall = true;
    out.small = negative ? -magnitude : magnitude;
  } else {
    out.isSmall = false;
    out.big = mlo::parseNumber(number);
    if (negative) mpq_neg(out.big.get_mpq_t(), out.big.get_mpq_t());
  }
  reset();
}

std::string Operand::takeAsEntered() {
  std::string text;
  // This keeps the text as typed where it is already a number text. Characters with at most one
  // leading '-' stay as they are, so "007" stays "007". Anything else is evaluated through take
  // and checked against the digit bound.
  if (state_ == State::kValue && signs_ == 0) {
    text = mlo::toNumberText(value_);
  } else if (state_ == State::kValue && signs_ == 1 && value_ >= 0) {
    text = '-';
    text += mlo::toNumberText(value_);
  } else if (state_ == State::kChars && digits_ > 0 &&
             chars_.find_first_not_of('-') <= 1) {
    if (digits_ > mlo::kMaxDigits) throw mlo::GenericFailure("too many digits");
    text = std::move(chars_);
  } else {
    OperandValue value;
    take(value);
    mlo::ensureWithinDigitBound(value.exact());
    text = mlo::toNumberText(value.big);
  }
  reset();
  return text;
}
