// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <optional>

#include "big_float.h"
#include "math_lib_operations/cancellation.h"
#include "math_lib_operations/constants.h"
#include "math_lib_operations/decimal.h"
#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"

namespace mlo {
namespace {

// The exact power p^e / q^e is formed while its two parts together stay
// within this many digits. Beyond it the cut value is found from MPFR bounds
// below and above the power, which settle the 15 places exactly.
constexpr double kMaxExactWorkDigits = 4.0 * static_cast<double>(kMaxDigits);

// log10 of (num / den)^count to within about 1e-6, from the size of the
// numbers alone: no power is formed. Doubles serve while the count is small;
// beyond that the base is rounded to a few more bits than the count has,
// which keeps the error of count * log10(base) far below one digit even for
// a base within a hair of 1.
double log10OfPower(const mpz_class& num, const mpz_class& den,
                    const mpz_class& count) {
  const double perFactor = log10Abs(num) - log10Abs(den);
  const double logSizes = std::fabs(log10Abs(num)) + std::fabs(log10Abs(den));
  if (count.get_d() * (logSizes + 1) < 1e3) return count.get_d() * perFactor;
  const auto precision =
      static_cast<mpfr_prec_t>(mpz_sizeinbase(count.get_mpz_t(), 2) + 64);
  BigFloat value(precision);
  const mpq_class base(num, den);
  mpfr_set_q(value.get(), base.get_mpq_t(), MPFR_RNDN);
  mpfr_log10(value.get(), value.get(), MPFR_RNDN);
  mpfr_mul_z(value.get(), value.get(), count.get_mpz_t(), MPFR_RNDN);
  return mpfr_get_d(value.get(), MPFR_RNDN);
}

// floor(value * 10^15) when the value lies in [low, high], or nothing when
// the two ends fall on different sides of a multiple of 10^-15.
std::optional<mpz_class> settledCut(BigFloat& low, BigFloat& high) {
  mpfr_mul_ui(low.get(), low.get(), kResultScale, MPFR_RNDD);
  mpfr_mul_ui(high.get(), high.get(), kResultScale, MPFR_RNDU);
  mpz_class lowScaled;
  mpz_class highScaled;
  mpfr_get_z(lowScaled.get_mpz_t(), low.get(), MPFR_RNDD);
  mpfr_get_z(highScaled.get_mpz_t(), high.get(), MPFR_RNDD);
  if (lowScaled != highScaled) return std::nullopt;
  return lowScaled;
}

// The value between one MPFR power and a bound on its error: the base
// rounded to nearest is off by at most 2^-p of itself, so its power by at
// most about count * 2^-p, and the power rounded to nearest adds 2^-p more;
// (count + 2) * 2^(1-p) covers both with room to spare.
std::optional<mpz_class> cutFromOnePower(const mpq_class& base,
                                         const mpz_class& count,
                                         mpfr_prec_t precision) {
  BigFloat power(precision);
  mpfr_set_q(power.get(), base.get_mpq_t(), MPFR_RNDN);
  mpfr_pow_z(power.get(), power.get(), count.get_mpz_t(), MPFR_RNDN);
  BigFloat error(64);
  mpfr_set_z(error.get(), count.get_mpz_t(), MPFR_RNDU);
  mpfr_add_ui(error.get(), error.get(), 2, MPFR_RNDU);
  mpfr_mul_2si(error.get(), error.get(), 1 - precision, MPFR_RNDU);
  mpfr_mul(error.get(), error.get(), power.get(), MPFR_RNDU);
  BigFloat low(precision);
  BigFloat high(precision);
  mpfr_sub(low.get(), power.get(), error.get(), MPFR_RNDD);
  mpfr_add(high.get(), power.get(), error.get(), MPFR_RNDU);
  return settledCut(low, high);
}

// The value between the power of the base rounded down, rounded down, and
// the power of the base rounded up, rounded up: exact ends wherever the base
// or its power is representable, as for a power just above a multiple of
// 10^-15.
std::optional<mpz_class> cutFromDirectedPowers(const mpq_class& base,
                                               const mpz_class& count,
                                               mpfr_prec_t precision) {
  BigFloat low(precision);
  BigFloat high(precision);
  mpfr_set_q(low.get(), base.get_mpq_t(), MPFR_RNDD);
  mpfr_set_q(high.get(), base.get_mpq_t(), MPFR_RNDU);
  mpfr_pow_z(low.get(), low.get(), count.get_mpz_t(), MPFR_RNDD);
  mpfr_pow_z(high.get(), high.get(), count.get_mpz_t(), MPFR_RNDU);
  return settledCut(low, high);
}

// floor((num / den)^count * 10^15) for a base that is not whole, from MPFR:
// one power with an error bound settles it as a rule; where that leaves a
// doubt, directed powers of the same precision are tried, then twice the
// precision. For a base that is not whole the power is never a whole
// multiple of 10^-15 at such exponents, so the ends meet once precise enough.
mpz_class truncatedPowerFromBounds(const mpz_class& num, const mpz_class& den,
                                   const mpz_class& count, double magnitude,
                                   const std::stop_token& stop) {
  const mpq_class base(num, den);
  auto precision = static_cast<mpfr_prec_t>(
      (std::max(magnitude, 0.0) + 40) * kBitsPerDigit +
      static_cast<double>(mpz_sizeinbase(count.get_mpz_t(), 2)) + 64);
  for (int attempt = 0; attempt < 4; ++attempt, precision *= 2) {
    stopIfRequested(stop);
    if (auto cut = cutFromOnePower(base, count, precision)) return *cut;
    stopIfRequested(stop);
    if (auto cut = cutFromDirectedPowers(base, count, precision)) return *cut;
  }
  throw GenericFailure("power could not be settled");
}

mpq_class exactTruncatedPower(const mpz_class& num, const mpz_class& den,
                              unsigned long e) {
  mpz_class numPower;
  mpz_class denPower;
  mpz_pow_ui(numPower.get_mpz_t(), num.get_mpz_t(), e);
  mpz_pow_ui(denPower.get_mpz_t(), den.get_mpz_t(), e);
  mpq_class exact;
  // Powers of coprime parts stay coprime: the fraction is already reduced.
  mpq_set_num(exact.get_mpq_t(), numPower.get_mpz_t());
  mpq_set_den(exact.get_mpq_t(), denPower.get_mpz_t());
  return truncateDecimal(exact);
}

}  // namespace

mpq_class Power(const mpq_class& base, const mpz_class& exponent) {
  return Power(base, exponent, std::stop_token());
}

mpq_class Power(const mpq_class& base, const mpz_class& exponent,
                const std::stop_token& stop) {
  if (exponent == 0) return 1;
  if (exponent == 1) return base;
  if (base == 0) {
    if (exponent < 0) throw GenericFailure("zero to a negative power");
    return 0;
  }
  const bool odd = mpz_odd_p(exponent.get_mpz_t()) != 0;
  if (abs(base) == 1) return (base < 0 && odd) ? -1 : 1;

  // A negative exponent is the power of the reciprocal, cut the same way.
  const bool reciprocal = exponent < 0;
  const mpz_class count = abs(exponent);
  const mpz_class num =
      reciprocal ? mpz_class(base.get_den()) : mpz_class(abs(base.get_num()));
  const mpz_class den =
      reciprocal ? mpz_class(abs(base.get_num())) : mpz_class(base.get_den());
  const bool negative = base < 0 && odd;

  const double magnitude = log10OfPower(num, den, count);
  if (magnitude < -16.0) return 0;  // below 10^-16: nothing survives the cut
  // From 10^kMaxDigits on, the whole part alone has too many digits: refused
  // before any exact or MPFR work. Only powers just below that bound, where
  // the number of places decides, are computed to find out.
  if (!(magnitude < static_cast<double>(kMaxDigits) + 1e-6))
    throw GenericFailure("value too large");

  const double work = count.get_d() * (log10Abs(num) + log10Abs(den));
  mpq_class result;
  if (count.fits_ulong_p() && work <= kMaxExactWorkDigits) {
    result = exactTruncatedPower(num, den, count.get_ui());
  } else if (den == 1) {
    // A whole power this large has more digits than the bound allows.
    throw GenericFailure("value too large");
  } else {
    result =
        mpq_class(truncatedPowerFromBounds(num, den, count, magnitude, stop),
                  mpz_class(kResultScale));
    result.canonicalize();
  }
  if (negative) result = -result;
  ensureWithinDigitBound(result);
  return result;
}

}  // namespace mlo
