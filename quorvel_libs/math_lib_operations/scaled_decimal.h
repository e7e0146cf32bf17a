// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

namespace mlo {

// Running values kept as scaled decimals, a whole number times 10^-places,
// so that a cheap step on a huge value changes it in place: no common
// denominator, no gcd, no copy. Each gives exactly the value the rational
// operations of decimal.h give step by step; only the form differs, and the
// value comes back in lowest terms at the end.

// The running sum of a text's terms: sum = Add(sum, term) or
// Subtract(sum, term) at every step, with the same cut at 15 places and the
// same digit bound. Adding a term of at most 15 places to a sum of at most
// 15 places cuts nothing, so such a step is one in-place addition of a
// short number, amortised O(1) in the size of the sum.
class DecimalSum {
 public:
  // Starts the sum with its first term, as it is (no cut); `first` is left
  // in any state.
  void start(mpq_class& first);
  void add(const mpq_class& term) { accumulate(term, false); }
  void subtract(const mpq_class& term) { accumulate(term, true); }
  // The sum in lowest terms; the sum starts anew.
  mpq_class take();

 private:
  void accumulate(const mpq_class& term, bool subtract);
  void rescaleTo(unsigned long places);
  void ensureWithinDigitBound() const;

  // The sum is scaled_ / 10^places_ unless it does not terminate; then it
  // is held as it is in exact_.
  mpz_class scaled_;
  unsigned long places_ = 0;
  bool isExact_ = false;
  mpq_class exact_;
};

// A run of divisions of a term's running value by whole numbers that fit a
// machine word, each as Divide gives it: cut toward zero at 15 places. The
// value is held times 10^15 and divided in place. The cut of a cut by whole
// divisors is the cut by their product (trunc(trunc(x / a) / b) =
// trunc(x / (a * b)) for a whole x), so the divisors are gathered into one
// word and the value is divided once per word.
class WholeDivisions {
 public:
  // Takes `value` into a new run and returns true when the run can hold it:
  // it has at most 15 places, and cut at 15 places after any division by a
  // whole number it still fits the digit bound, so that no step of the run
  // could fail. Otherwise returns false and leaves `value` as it was.
  bool start(const mpq_class& value);
  bool active() const { return active_; }
  // value = Divide(value, divisor); a zero divisor raises GenericFailure.
  void divideBy(long divisor);
  // Ends the run, writing its value in lowest terms to `out`.
  void finish(mpq_class& out);

 private:
  void divideByPending();

  mpz_class scaled_;           // the value times 10^15
  unsigned long pending_ = 1;  // divisors gathered, not yet applied
  bool negative_ = false;      // the gathered divisors' sign
  bool active_ = false;
};

}  // namespace mlo
