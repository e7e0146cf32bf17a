// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "math_lib_operations/scaled_decimal.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "math_lib_operations/constants.h"
#include "math_lib_operations/decimal.h"
#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/generic_failure.h"

namespace mlo {
namespace {

// Powers of ten that fit a machine word.
constexpr unsigned kWordPowersOfTen = 19;

unsigned long wordPowerOfTen(unsigned long exponent) {
  unsigned long result = 1;
  for (unsigned long k = 0; k < exponent; ++k) result *= 10;
  return result;
}

// x *= 10^exponent.
void scaleUp(mpz_class& x, unsigned long exponent) {
  if (exponent == 0) return;
  if (exponent <= kWordPowersOfTen) {
    mpz_mul_ui(x.get_mpz_t(), x.get_mpz_t(), wordPowerOfTen(exponent));
  } else {
    x *= powerOfTen(exponent);
  }
}

// x = trunc(x / 10^exponent).
void cutDown(mpz_class& x, unsigned long exponent) {
  if (exponent == 0) return;
  if (exponent <= kWordPowersOfTen) {
    mpz_tdiv_q_ui(x.get_mpz_t(), x.get_mpz_t(), wordPowerOfTen(exponent));
  } else {
    mpz_tdiv_q(x.get_mpz_t(), x.get_mpz_t(), powerOfTen(exponent).get_mpz_t());
  }
}

// The terminating `value` times 10^places, where places is at least its
// scale.
mpz_class scaledBy(const mpq_class& value, unsigned long places) {
  const mpz_class& den = value.get_den();
  mpz_class result = value.get_num();
  if (den == 1) {
    scaleUp(result, places);
  } else if (places <= kWordPowersOfTen) {
    mpz_mul_ui(result.get_mpz_t(), result.get_mpz_t(),
               wordPowerOfTen(places) / den.get_ui());
  } else {
    mpz_class factor = powerOfTen(places);
    mpz_divexact(factor.get_mpz_t(), factor.get_mpz_t(), den.get_mpz_t());
    result *= factor;
  }
  return result;
}

// The scale of a terminating value (as scaleOf), or nothing; without
// allocating when the denominator fits a word, as it does for every value
// cut at 15 places.
std::optional<unsigned long> placesOf(const mpq_class& value) {
  const mpz_class& den = value.get_den();
  if (!den.fits_ulong_p()) return scaleOf(value);
  unsigned long rest = den.get_ui();
  const unsigned long twos = static_cast<unsigned long>(__builtin_ctzl(rest));
  rest >>= twos;
  unsigned long fives = 0;
  for (; rest % 5 == 0; rest /= 5) ++fives;
  if (rest != 1) return std::nullopt;
  return std::max(twos, fives);
}

// |value| * 10^places as a word, when the value's scale is at most places
// and the product fits; 0 otherwise (and for 0).
unsigned long scaledMagnitudeAsWord(const mpq_class& value,
                                    unsigned long places) {
  const mpz_class& num = value.get_num();
  if (places > kWordPowersOfTen || mpz_sizeinbase(num.get_mpz_t(), 2) > 64)
    return 0;
  const unsigned long magnitude = mpz_getlimbn(num.get_mpz_t(), 0);
  const unsigned long factor =
      wordPowerOfTen(places) / value.get_den().get_ui();
  unsigned long product = 0;
  if (__builtin_mul_overflow(magnitude, factor, &product)) return 0;
  return product;
}

// scaled / 10^places in lowest terms. With a word-sized power of ten the
// common factor is found from the remainder by that power: one pass over
// the number instead of a general gcd.
mpq_class inLowestTerms(mpz_class scaled, unsigned long places) {
  mpq_class result;
  if (places == 0) {
    mpz_swap(result.get_num_mpz_t(), scaled.get_mpz_t());
    return result;
  }
  if (places <= kWordPowersOfTen) {
    const unsigned long tenPower = wordPowerOfTen(places);
    const unsigned long rest = mpz_fdiv_ui(scaled.get_mpz_t(), tenPower);
    const unsigned long common =
        rest == 0 ? tenPower : std::gcd(rest, tenPower);
    mpz_divexact_ui(result.get_num_mpz_t(), scaled.get_mpz_t(), common);
    mpz_set_ui(result.get_den_mpz_t(), tenPower / common);
    return result;
  }
  result = mpq_class(scaled, powerOfTen(places));
  result.canonicalize();
  return result;
}

}  // namespace

void DecimalSum::start(mpq_class& first) {
  const std::optional<unsigned long> places = placesOf(first);
  isExact_ = !places;
  if (isExact_) {
    mpq_swap(exact_.get_mpq_t(), first.get_mpq_t());
    return;
  }
  places_ = *places;
  if (places_ == 0) {
    mpz_swap(scaled_.get_mpz_t(), first.get_num_mpz_t());
  } else {
    scaled_ = scaledBy(first, places_);
  }
}

void DecimalSum::rescaleTo(unsigned long places) {
  if (places > places_) {
    scaleUp(scaled_, places - places_);
  } else {
    cutDown(scaled_, places_ - places);
  }
  places_ = places;
}

void DecimalSum::accumulate(const mpq_class& term, bool subtract) {
  const std::optional<unsigned long> termPlaces =
      isExact_ ? std::nullopt : placesOf(term);
  if (!termPlaces) {
    // A value that does not terminate never reaches a sum; should one come,
    // the rational step gives the same result.
    if (!isExact_) exact_ = take();
    if (subtract) {
      SubtractFrom(exact_, term);
    } else {
      AddTo(exact_, term);
    }
    start(exact_);
    return;
  }
  if (*termPlaces > places_) rescaleTo(*termPlaces);
  const bool negative = (mpz_sgn(term.get_num_mpz_t()) < 0) != subtract;
  if (const unsigned long word = scaledMagnitudeAsWord(term, places_)) {
    if (negative) {
      mpz_sub_ui(scaled_.get_mpz_t(), scaled_.get_mpz_t(), word);
    } else {
      mpz_add_ui(scaled_.get_mpz_t(), scaled_.get_mpz_t(), word);
    }
  } else if (term.get_den() == 1 && places_ == 0) {
    if (subtract) {
      scaled_ -= term.get_num();
    } else {
      scaled_ += term.get_num();
    }
  } else {
    const mpz_class scaledTerm = scaledBy(term, places_);
    if (subtract) {
      scaled_ -= scaledTerm;
    } else {
      scaled_ += scaledTerm;
    }
  }
  // The exact sum, cut toward zero at 15 places: a no-op when neither part
  // had more.
  if (places_ > kResultPlaces) rescaleTo(kResultPlaces);
  ensureWithinDigitBound();
}

void DecimalSum::ensureWithinDigitBound() const {
  // The value's number text has at most as many digits as scaled_ when the
  // value is at least 1, and at most places_ digits when it is below 1.
  const bool fits = !hasMoreDigitsThan(scaled_, kMaxDigits);
  if (places_ == 0 && !fits) throw GenericFailure("value too large");
  if (places_ == 0 || (places_ < kMaxDigits && fits)) return;
  mlo::ensureWithinDigitBound(inLowestTerms(scaled_, places_));
}

mpq_class DecimalSum::take() {
  mpq_class result;
  if (isExact_) {
    mpq_swap(result.get_mpq_t(), exact_.get_mpq_t());
  } else {
    result = inLowestTerms(std::move(scaled_), places_);
  }
  *this = DecimalSum();
  return result;
}

bool WholeDivisions::start(const mpq_class& value) {
  const mpz_class& den = value.get_den();
  if (!den.fits_ulong_p() || kResultScale % den.get_ui() != 0) return false;
  scaled_ = scaledBy(value, kResultPlaces);
  // A quotient by a whole number has no more whole digits than the value,
  // and at most 15 places: at most as many digits as scaled_ (or 15 below 1).
  if (hasMoreDigitsThan(scaled_, kMaxDigits)) return false;
  pending_ = 1;
  negative_ = false;
  active_ = true;
  return true;
}

void WholeDivisions::divideByPending() {
  if (pending_ != 1)
    mpz_tdiv_q_ui(scaled_.get_mpz_t(), scaled_.get_mpz_t(), pending_);
  pending_ = 1;
}

void WholeDivisions::divideBy(long divisor) {
  if (divisor == 0) throw GenericFailure("division by zero");
  if (divisor < 0) negative_ = !negative_;
  const unsigned long magnitude =
      divisor < 0 ? 0UL - static_cast<unsigned long>(divisor)
                  : static_cast<unsigned long>(divisor);
  unsigned long product = 0;
  if (__builtin_mul_overflow(pending_, magnitude, &product)) {
    divideByPending();
    pending_ = magnitude;
  } else {
    pending_ = product;
  }
}

void WholeDivisions::finish(mpq_class& out) {
  divideByPending();
  if (negative_) mpz_neg(scaled_.get_mpz_t(), scaled_.get_mpz_t());
  out = inLowestTerms(std::move(scaled_), kResultPlaces);
  active_ = false;
}

}  // namespace mlo
