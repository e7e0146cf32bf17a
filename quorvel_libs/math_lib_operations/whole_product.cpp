// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math_lib_operations/whole_product.h"

#include <cmath>
#include <utility>

#include "math_lib_operations/digit_bound.h"

namespace mlo {

// The factor's sign is folded into negative_ and only its magnitude goes into word_, so word_
// always holds an unsigned magnitude.
void WholeProduct::multiplyBy(long factor) {
  ++count_;
  if (factor < 0) negative_ = !negative_;
  // Negating in unsigned arithmetic gives the magnitude even of the most negative long, whose
  // negation as a long would overflow.
  const unsigned long magnitude = factor < 0
                                      ? 0UL - static_cast<unsigned long>(factor)
                                      : static_cast<unsigned long>(factor);
  unsigned long product = 0;
  // While the product still fits a word it stays there; for example, 1000 times 1000 gives 10^6
  // with no GMP work.
  if (!__builtin_mul_overflow(word_, magnitude, &product)) {
    word_ = product;
    return;
  }
  // On overflow the full word becomes a leaf, and the new factor starts the next word.
  pushLeaf(mpz_class(word_));
  word_ = magnitude;
}

void WholeProduct::multiplyBy(const mpz_class& factor) {
  if (factor.fits_slong_p()) {
    multiplyBy(factor.get_si());
    return;
  }
  ++count_;
  if (factor < 0) negative_ = !negative_;
  pushLeaf(abs(factor));
}

double WholeProduct::log10Magnitude() const {
  return leavesLog10_ + std::log10(static_cast<double>(word_));
}

// Adds the leaf's log10 for log10Magnitude, then carries like a binary increment: the leaf merges
// with each filled level and moves up until an empty or new level takes it.
void WholeProduct::pushLeaf(mpz_class leaf) {
  leavesLog10_ += log10Abs(leaf);
  // A binary counter over the levels: equal-sized partial products meet.
  for (std::size_t k = 0;; ++k) {
    if (k == levels_.size()) {
      levels_.push_back(std::move(leaf));
      return;
    }
    // Zero marks an empty level.
    if (levels_[k] == 0) {
      levels_[k] = std::move(leaf);
      return;
    }
    leaf *= levels_[k];
    levels_[k] = 0;
  }
}

// Multiplies the word by every filled level and applies the sign, then resets every field so the
// run is empty again.
mpz_class WholeProduct::take() {
  mpz_class product(word_);
  for (mpz_class& level : levels_) {
    if (level != 0) product *= level;
  }
  if (negative_) product = -product;
  *this = WholeProduct();
  return product;
}

}  // namespace mlo
