// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math_lib_operations/whole_product.h"

#include "math_lib_operations/digit_bound.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Random whole factors of every kind a run meets: ones, small ones of both
// signs, word-sized ones that overflow the word at once, and long ones.
std::vector<mpz_class> randomFactors(std::mt19937_64& rng, std::size_t n) {
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<long> small(-1000, 1000);
  std::vector<mpz_class> factors;
  for (std::size_t k = 0; k < n; ++k) {
    const int which = kind(rng);
    mpz_class f;
    if (which == 0) {
      f = 1;
    } else if (which <= 5) {
      f = small(rng);
      if (f == 0) f = -1;
    } else if (which <= 8) {
      f = static_cast<unsigned long>(rng() | 1);  // as long as a whole word
      if (which == 8) f = -f;
    } else {
      mpz_ui_pow_ui(f.get_mpz_t(), 3, 200 + rng() % 2000);
      f += static_cast<unsigned long>(rng() % 1000);
    }
    factors.push_back(f);
  }
  return factors;
}

TEST(WholeProduct, EqualsTheProductTakenOneFactorAfterAnother) {
  std::mt19937_64 rng(424242);
  for (std::size_t n : {0u, 1u, 2u, 3u, 7u, 64u, 65u, 1000u, 5000u}) {
    const std::vector<mpz_class> factors = randomFactors(rng, n);
    mpz_class plain = 1;
    mlo::WholeProduct run;
    for (const mpz_class& f : factors) {
      plain *= f;
      if (f.fits_slong_p() && rng() % 2 == 0) {
        run.multiplyBy(f.get_si());
      } else {
        run.multiplyBy(f);
      }
    }
    EXPECT_EQ(run.empty(), n == 0);
    EXPECT_NEAR(run.log10Magnitude(), mlo::log10Abs(plain), 1e-6) << n;
    EXPECT_EQ(run.take(), plain) << n << " factors";
    EXPECT_TRUE(run.empty());
    EXPECT_EQ(run.take(), 1);  // taking leaves an empty run behind
  }
}

}  // namespace
