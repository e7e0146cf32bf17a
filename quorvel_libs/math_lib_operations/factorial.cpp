// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"

namespace mlo {
namespace {

// 300000! has about 1.5 million digits: beyond that no operand can fit.
constexpr unsigned long kLargestCandidate = 300'000;

}  // namespace

mpz_class Factorial(const mpz_class& operand) {
  if (operand < 0) throw GenericFailure("factorial of a negative number");
  if (operand > kLargestCandidate) throw GenericFailure("value too large");
  const unsigned long n = operand.get_ui();
  const double digits =
      std::lgamma(static_cast<double>(n) + 1.0) / std::log(10.0);
  if (digits > static_cast<double>(kMaxDigits) + 2)
    throw GenericFailure("value too large");
  mpz_class result;
  mpz_fac_ui(result.get_mpz_t(), n);
  if (hasMoreDigitsThan(result, kMaxDigits))
    throw GenericFailure("value too large");
  return result;
}

}  // namespace mlo
