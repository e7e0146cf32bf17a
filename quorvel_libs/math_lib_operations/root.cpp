// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <mpfr.h>

#include <algorithm>
#include <cmath>

#include "big_float.h"
#include "math_lib_operations/constants.h"
#include "math_lib_operations/decimal.h"
#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"

namespace mlo {
namespace {

// The root is found to kPlaces correct decimal places (cut toward zero),
// then rounded at 20 places and cut at 15.
constexpr unsigned kPlaces = 40;

// The integer root of radicand * 10^(kPlaces * degree) is used while that
// number stays this short; longer ones go through MPFR.
constexpr double kExactRootDigits = 20'000;

// floor(x^(1/degree) * 10^kPlaces), exactly.
mpz_class scaledRootExact(const mpq_class& x, unsigned long degree) {
  mpz_class scaled = x.get_num() * powerOfTen(kPlaces * degree);
  mpz_tdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), x.get_den_mpz_t());
  mpz_class root;
  mpz_root(root.get_mpz_t(), scaled.get_mpz_t(), degree);
  return root;
}

// floor(x^(1/degree) * 10^kPlaces) to within a unit or two, from MPFR.
mpz_class scaledRootApprox(const mpq_class& x, const mpz_class& degree,
                           double log2Root) {
  const auto precision = static_cast<mpfr_prec_t>(std::max(0.0, log2Root) +
                                                  kPlaces * kBitsPerDigit + 96);
  BigFloat radicand(precision);
  BigFloat root(precision);
  mpfr_set_q(radicand.get(), x.get_mpq_t(), MPFR_RNDN);
  if (degree.fits_ulong_p()) {
    mpfr_rootn_ui(root.get(), radicand.get(), degree.get_ui(), MPFR_RNDN);
  } else {
    BigFloat divisor(precision);
    mpfr_set_z(divisor.get(), degree.get_mpz_t(), MPFR_RNDN);
    mpfr_log(root.get(), radicand.get(), MPFR_RNDN);
    mpfr_div(root.get(), root.get(), divisor.get(), MPFR_RNDN);
    mpfr_exp(root.get(), root.get(), MPFR_RNDN);
  }
  BigFloat scale(precision);
  mpfr_set_z(scale.get(), powerOfTen(kPlaces).get_mpz_t(), MPFR_RNDN);
  mpfr_mul(root.get(), root.get(), scale.get(), MPFR_RNDN);
  mpz_class result;
  mpfr_get_z(result.get_mpz_t(), root.get(), MPFR_RNDZ);
  return result;
}

// True when the places beyond the 20th sit so close to one half that an
// approximation cannot tell which way the rounding goes.
bool nearHalf(const mpz_class& scaledRoot) {
  const mpz_class unit = powerOfTen(kPlaces - kRootRoundPlaces);
  mpz_class below;
  mpz_tdiv_r(below.get_mpz_t(), scaledRoot.get_mpz_t(), unit.get_mpz_t());
  return abs(below - unit / 2) <= 2;
}

}  // namespace

mpq_class Root(const mpq_class& radicand, const mpz_class& degree) {
  if (degree == 0) throw GenericFailure("root of degree 0");
  if (mpz_even_p(degree.get_mpz_t()) && radicand < 0)
    throw GenericFailure("even root of a negative number");
  if (degree < 0) throw GenericFailure("negative root degree");
  if (degree == 1) return radicand;
  if (radicand == 0) return 0;

  const mpq_class x = abs(radicand);
  const double log10Root = log10Abs(x) / degree.get_d();
  if (log10Root > static_cast<double>(kMaxDigits))
    throw GenericFailure("value too large");

  const double exactDigits =
      degree.get_d() * kPlaces + std::max(0.0, log10Abs(x.get_num()));
  mpz_class scaled;
  if (degree.fits_ulong_p() && exactDigits <= kExactRootDigits) {
    scaled = scaledRootExact(x, degree.get_ui());
  } else {
    scaled = scaledRootApprox(x, degree, log10Root * kBitsPerDigit);
    if (nearHalf(scaled) && degree.fits_ulong_p())
      scaled = scaledRootExact(x, degree.get_ui());
  }

  // The scaled root is exact to the 40th place (cut toward zero), so the
  // rounding at 20 places sees exactly whether the rest reaches one half.
  mpq_class value(scaled, powerOfTen(kPlaces));
  value.canonicalize();
  mpq_class result = truncateDecimal(roundDecimal(value));
  if (radicand < 0) result = -result;
  ensureWithinDigitBound(result);
  return result;
}

}  // namespace mlo
