// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// Counts the memory GMP (and MPFR, which allocates through GMP) holds on
// every thread, for test and benchmark programs only: install() replaces
// GMP's allocation functions for the whole process, so it is called once at
// the start of main, before any number exists.
namespace gmp_memory_meter {

void install();

// Bytes held now, the most held at once since the last resetPeak(), and all
// bytes ever allocated (reallocations count their growth).
std::size_t current();
std::size_t peak();
std::size_t allocatedTotal();
void resetPeak();

}  // namespace gmp_memory_meter
