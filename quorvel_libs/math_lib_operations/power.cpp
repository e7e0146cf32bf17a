#include <cmath>

#include "math_lib_operations/decimal.h"
#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"

namespace mlo {
namespace {

// The exact power p^e / q^e is only formed while its two parts together stay
// within this many digits; a larger exact value is refused unless it lies
// below the 15-place cut.
constexpr double kMaxExactWorkDigits = 4.0 * static_cast<double>(kMaxDigits);

}  // namespace

mpq_class Power(const mpq_class& base, const mpz_class& exponent) {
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
  mpz_class num = reciprocal ? mpz_class(base.get_den()) : mpz_class(abs(base.get_num()));
  mpz_class den = reciprocal ? mpz_class(abs(base.get_num())) : mpz_class(base.get_den());
  const bool negative = base < 0 && odd;

  const double countAsDouble = count.get_d();
  const double magnitude = countAsDouble * (log10Abs(num) - log10Abs(den));
  if (magnitude < -16.0) return 0;  // below 10^-16: nothing survives the cut
  if (magnitude >= static_cast<double>(kMaxDigits) + 1) throw GenericFailure("value too large");
  const double work = countAsDouble * (log10Abs(num) + log10Abs(den));
  if (!std::isfinite(magnitude) || !count.fits_ulong_p() || work > kMaxExactWorkDigits) {
    throw GenericFailure("value too large");
  }

  const unsigned long e = count.get_ui();
  mpz_class numPower;
  mpz_class denPower;
  mpz_pow_ui(numPower.get_mpz_t(), num.get_mpz_t(), e);
  mpz_pow_ui(denPower.get_mpz_t(), den.get_mpz_t(), e);
  if (negative) numPower = -numPower;
  mpq_class exact;
  // Powers of coprime parts stay coprime: the fraction is already reduced.
  mpq_set_num(exact.get_mpq_t(), numPower.get_mpz_t());
  mpq_set_den(exact.get_mpq_t(), denPower.get_mpz_t());
  const mpq_class result = truncateDecimal(exact);
  ensureWithinDigitBound(result);
  return result;
}

}  // namespace mlo
