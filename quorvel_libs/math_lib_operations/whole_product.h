// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <vector>

namespace mlo {

// The product of a run of whole factors in about n log n time: small factors
// are multiplied in a machine word until it would overflow, and the words
// and large factors are paired into a balanced product tree, so the
// multiplications GMP does are between numbers of about equal size.
class WholeProduct {
 public:
  void multiplyBy(long factor);
  void multiplyBy(const mpz_class& factor);

  bool empty() const { return count_ == 0; }
  // log10 of the product's magnitude (0 when empty), good to about 1e-9 for
  // products within the digit bound.
  double log10Magnitude() const;

  // The product, leaving the run empty.
  mpz_class take();

 private:
  void pushLeaf(mpz_class leaf);

  unsigned long word_ = 1;  // product of the small factors not yet in a leaf
  bool negative_ = false;
  unsigned long count_ = 0;
  double leavesLog10_ = 0;
  // levels_[k] is empty or the product of about 2^k leaves.
  std::vector<mpz_class> levels_;
};

}  // namespace mlo
