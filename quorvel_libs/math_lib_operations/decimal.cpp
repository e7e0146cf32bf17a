// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math_lib_operations/decimal.h"

#include <algorithm>
#include <numeric>

#include "math_lib_operations/constants.h"
#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/generic_failure.h"

namespace mlo {
namespace {

mpq_class fromScaled(const mpz_class& scaled, const mpz_class& tenPower) {
  mpq_class result(scaled, tenPower);
  result.canonicalize();
  return result;
}

// A product or quotient whose whole part would clearly exceed the digit
// bound is refused before it is computed.
void ensureMagnitudeFits(double log10Magnitude) {
  if (log10Magnitude > static_cast<double>(kMaxDigits) + 2)
    throw GenericFailure("value too large");
}

}  // namespace

mpz_class powerOfTen(unsigned long exponent) {
  mpz_class result;
  mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
  return result;
}

bool isTerminating(const mpq_class& value) {
  return scaleOf(value).has_value();
}

std::optional<unsigned long> scaleOf(const mpq_class& value) {
  // A terminating value's reduced denominator is 2^twos * 5^fives.
  const mpz_class& den = value.get_den();
  if (den == 1) return 0;
  const unsigned long twos = mpz_scan1(den.get_mpz_t(), 0);
  mpz_class rest = den >> twos;
  const unsigned long fives =
      mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
  if (rest != 1) return std::nullopt;
  return std::max(twos, fives);
}

namespace {

// True when the denominator divides 10^places, that is when the value
// already has at most that many places (places <= 19).
bool hasAtMostPlaces(const mpz_class& den, unsigned places) {
  if (!den.fits_ulong_p()) return false;
  unsigned long tenPower = 1;
  for (unsigned k = 0; k < places; ++k) tenPower *= 10;
  return tenPower % den.get_ui() == 0;
}

}  // namespace

void truncateInPlace(mpq_class& value, unsigned places) {
  const mpz_class& den = value.get_den();
  if (den == 1) return;
  if (places <= 19 && hasAtMostPlaces(den, places)) return;
  const mpz_class tenPower = powerOfTen(places);
  if (mpz_divisible_p(tenPower.get_mpz_t(), den.get_mpz_t())) return;
  mpz_class scaled = value.get_num() * tenPower;
  mpz_tdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), den.get_mpz_t());
  value = fromScaled(scaled, tenPower);
}

mpq_class truncateAt(const mpq_class& value, unsigned places) {
  mpq_class result = value;
  truncateInPlace(result, places);
  return result;
}

mpq_class roundAt(const mpq_class& value, unsigned places) {
  const mpz_class& den = value.get_den();
  if (den == 1) return value;
  const mpz_class tenPower = powerOfTen(places);
  if (mpz_divisible_p(tenPower.get_mpz_t(), den.get_mpz_t())) return value;
  const mpz_class scaled = abs(value.get_num()) * tenPower;
  mpz_class whole;
  mpz_class remainder;
  mpz_tdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), scaled.get_mpz_t(),
              den.get_mpz_t());
  if (2 * remainder >= den) whole += 1;
  if (value < 0) whole = -whole;
  return fromScaled(whole, tenPower);
}

mpq_class truncateDecimal(const mpq_class& value) {
  return truncateAt(value, kResultPlaces);
}

mpq_class rationalToDecimal(const mpq_class& value) {
  if (isTerminating(value)) return value;
  return truncateAt(value, kQuotientPlaces);
}

mpq_class roundDecimal(const mpq_class& value) {
  return roundAt(value, kRootRoundPlaces);
}

mpq_class Divide(const mpq_class& dividend, const mpq_class& divisor) {
  if (divisor == 0) throw GenericFailure("division by zero");
  if (dividend == 0) return 0;
  ensureMagnitudeFits(log10Abs(dividend) - log10Abs(divisor));
  // The cut at 25 places of a quotient that does not terminate, followed by
  // the cut at 15, is one cut at 15.
  mpq_class result = dividend / divisor;
  truncateInPlace(result, kResultPlaces);
  ensureWithinDigitBound(result);
  return result;
}

mpq_class Remainder(const mpq_class& a, const mpq_class& b) {
  if (b == 0) throw GenericFailure("remainder by zero");
  mpq_class result;
  if (a.get_den() == 1 && b.get_den() == 1) {
    // Whole numbers: the remainder of the truncating division, with no
    // rational arithmetic at all.
    if (b.get_num().fits_ulong_p()) {
      mpz_tdiv_r_ui(result.get_num_mpz_t(), a.get_num_mpz_t(),
                    b.get_num().get_ui());
    } else {
      mpz_tdiv_r(result.get_num_mpz_t(), a.get_num_mpz_t(), b.get_num_mpz_t());
    }
    if (result < 0) {
      if (b < 0) {
        mpz_sub(result.get_num_mpz_t(), result.get_num_mpz_t(),
                b.get_num_mpz_t());
      } else {
        mpz_add(result.get_num_mpz_t(), result.get_num_mpz_t(),
                b.get_num_mpz_t());
      }
    }
  } else {
    const mpq_class quotient = a / b;
    mpz_class whole;
    mpz_tdiv_q(whole.get_mpz_t(), quotient.get_num_mpz_t(),
               quotient.get_den_mpz_t());
    result = a - b * mpq_class(whole);
    if (result != 0 && a < 0) result += abs(b);
  }
  ensureWithinDigitBound(result);
  return result;
}

mpq_class Add(const mpq_class& a, const mpq_class& b) {
  mpq_class result = a;
  AddTo(result, b);
  return result;
}

mpq_class Subtract(const mpq_class& a, const mpq_class& b) {
  mpq_class result = a;
  SubtractFrom(result, b);
  return result;
}

namespace {

// sum += term or sum -= term in place when both denominators and their
// least common multiple fit a machine word, as for every value cut at 15
// places: no number is allocated, so a small step on a huge sum costs a few
// passes over its limbs.
bool accumulateWithWordDenominators(mpq_class& sum, const mpq_class& term,
                                    bool subtract) {
  if (!sum.get_den().fits_ulong_p() || !term.get_den().fits_ulong_p())
    return false;
  const unsigned long sumDen = sum.get_den().get_ui();
  const unsigned long termDen = term.get_den().get_ui();
  const unsigned long common = std::gcd(sumDen, termDen);
  unsigned long lcm = 0;
  if (__builtin_mul_overflow(sumDen, termDen / common, &lcm)) return false;
  mpz_ptr num = sum.get_num_mpz_t();
  if (termDen != common) mpz_mul_ui(num, num, termDen / common);
  if (subtract) {
    mpz_submul_ui(num, term.get_num_mpz_t(), sumDen / common);
  } else {
    mpz_addmul_ui(num, term.get_num_mpz_t(), sumDen / common);
  }
  const unsigned long reduce = mpz_gcd_ui(nullptr, num, lcm);
  if (reduce > 1) mpz_divexact_ui(num, num, reduce);
  mpz_set_ui(sum.get_den_mpz_t(), lcm / reduce);
  return true;
}

// sum += term or sum -= term, in place; whole numbers stay on the integer
// path, and nothing is cut when the result has at most 15 places.
void accumulate(mpq_class& sum, const mpq_class& term, bool subtract) {
  if (sum.get_den() == 1 && term.get_den() == 1) {
    if (subtract) {
      mpz_sub(sum.get_num_mpz_t(), sum.get_num_mpz_t(), term.get_num_mpz_t());
    } else {
      mpz_add(sum.get_num_mpz_t(), sum.get_num_mpz_t(), term.get_num_mpz_t());
    }
  } else {
    if (!accumulateWithWordDenominators(sum, term, subtract)) {
      if (subtract) {
        mpq_sub(sum.get_mpq_t(), sum.get_mpq_t(), term.get_mpq_t());
      } else {
        mpq_add(sum.get_mpq_t(), sum.get_mpq_t(), term.get_mpq_t());
      }
    }
    truncateInPlace(sum, kResultPlaces);
  }
  ensureWithinDigitBound(sum);
}

}  // namespace

void AddTo(mpq_class& sum, const mpq_class& term) {
  accumulate(sum, term, false);
}

void SubtractFrom(mpq_class& sum, const mpq_class& term) {
  accumulate(sum, term, true);
}

mpq_class Multiply(const mpq_class& a, const mpq_class& b) {
  if (a == 0 || b == 0) return 0;
  ensureMagnitudeFits(log10Abs(a) + log10Abs(b));
  mpq_class result;
  if (a.get_den() == 1 && b.get_den() == 1) {
    mpz_mul(result.get_num_mpz_t(), a.get_num_mpz_t(), b.get_num_mpz_t());
  } else {
    mpq_mul(result.get_mpq_t(), a.get_mpq_t(), b.get_mpq_t());
    truncateInPlace(result, kResultPlaces);
  }
  ensureWithinDigitBound(result);
  return result;
}

}  // namespace mlo
