// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math_lib_operations/digit_bound.h"

#include <cmath>

#include "math_lib_operations/decimal.h"
#include "math_lib_operations/generic_failure.h"

namespace mlo {
namespace {

// log10Abs is good to far better than this at every size the engine meets.
constexpr double kLogSlack = 1e-6;

// True when |num / den| >= 10^exponent (den > 0).
bool reachesPowerOfTen(const mpz_class& num, const mpz_class& den,
                       std::size_t exponent) {
  const double estimate = log10Abs(num) - log10Abs(den);
  const auto target = static_cast<double>(exponent);
  if (estimate > target + kLogSlack) return true;
  if (estimate < target - kLogSlack) return false;
  return abs(num) >= powerOfTen(exponent) * den;
}

}  // namespace

bool hasMoreDigitsThan(const mpz_class& x, std::size_t limit) {
  // mpz_sizeinbase is exact or one too large, so only its last step needs a
  // closer look.
  const std::size_t estimate = mpz_sizeinbase(x.get_mpz_t(), 10);
  if (estimate <= limit) return false;
  if (estimate > limit + 1) return true;
  return reachesPowerOfTen(x, 1, limit);
}

void ensureWithinDigitBound(const mpq_class& value) {
  const mpz_class& num = value.get_num();
  const mpz_class& den = value.get_den();
  if (den == 1) {
    if (hasMoreDigitsThan(num, kMaxDigits))
      throw GenericFailure("value too large");
    return;
  }
  // 3,000,000 bits make at most 903,090 whole digits, and a denominator of at
  // most 64 bits at most 64 fraction digits.
  if (mpz_sizeinbase(num.get_mpz_t(), 2) <= 3'000'000 &&
      mpz_sizeinbase(den.get_mpz_t(), 2) <= 64) {
    return;
  }
  const unsigned long scale = scaleOf(value).value_or(0);
  if (scale >= kMaxDigits) throw GenericFailure("value too large");
  // The whole part has more than kMaxDigits - scale digits exactly when the
  // value reaches 10^(kMaxDigits - scale).
  if (reachesPowerOfTen(num, den, kMaxDigits - scale))
    throw GenericFailure("value too large");
}

double log10Abs(const mpz_class& x) {
  long exponent = 0;
  const double mantissa = mpz_get_d_2exp(&exponent, x.get_mpz_t());
  return std::log10(std::fabs(mantissa)) +
         static_cast<double>(exponent) * std::log10(2.0);
}

double log10Abs(const mpq_class& x) {
  return log10Abs(x.get_num()) - log10Abs(x.get_den());
}

}  // namespace mlo
