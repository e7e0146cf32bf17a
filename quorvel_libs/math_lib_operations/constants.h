// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The number library's fixed places and constants, each defined once.
namespace mlo {

// Every result is cut toward zero at this many decimal places.
inline constexpr unsigned kResultPlaces = 15;
// 10^kResultPlaces, for scaling in machine words and MPFR.
inline constexpr unsigned long kResultScale = 1'000'000'000'000'000UL;
// A quotient that does not terminate is first cut at this many places.
inline constexpr unsigned kQuotientPlaces = 25;
// A root is rounded at this many places before the cut to kResultPlaces.
inline constexpr unsigned kRootRoundPlaces = 20;

// Whole numbers of up to this many decimal digits fit a machine word
// (10^18 < 2^63).
inline constexpr unsigned kWordDigits = 18;

// log2(10): bits per decimal digit, for sizing MPFR precisions. Rounded up,
// so that a precision derived from it is never short.
inline constexpr double kBitsPerDigit = 3.3219280948873627;

// The decimal digits of number texts.
constexpr bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace mlo
