// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for calc-eval's start-up: a C++ program that links what the
// engine links (gmpxx, GMP, MPFR and the C++ library) and does nothing.
// Taking one function of each library keeps the linker from dropping it.
#include <gmpxx.h>
#include <mpfr.h>

#include <iostream>

int main() {
  const void* volatile gmp = reinterpret_cast<const void*>(&__gmpz_init);
  const void* volatile mpfr = reinterpret_cast<const void*>(&mpfr_init2);
  std::ostream& (*const volatile gmpxx)(std::ostream&, mpz_srcptr) =
      &operator<<;
  static_cast<void>(gmp);
  static_cast<void>(mpfr);
  static_cast<void>(gmpxx);
  return 0;
}
