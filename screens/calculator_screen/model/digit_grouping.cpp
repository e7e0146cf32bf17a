// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/digit_grouping.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace digit_grouping {

namespace {
constexpr bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
}  // namespace

// Returns `from` itself when the character there is no digit; the vector loop hands over to the
// plain loop for the last fewer-than-eight characters.
qsizetype digitsEnd(QStringView text, qsizetype from) {
  const char16_t* data = text.utf16();
  const qsizetype size = text.size();
  qsizetype i = from;
#if defined(__SSE2__)
  // Eight characters at once: c - '0' saturated down by 9 is 0 for a digit.
  const __m128i zero = _mm_set1_epi16(u'0');
  const __m128i nine = _mm_set1_epi16(9);
  for (; i + 8 <= size; i += 8) {
    __m128i chunk;
    std::memcpy(&chunk, data + i, sizeof chunk);
    // For "5", 5 minus 9 saturates to 0; for "/", the subtraction wraps to 0xFFFF and stays
    // nonzero.
    const __m128i over = _mm_subs_epu16(_mm_sub_epi16(chunk, zero), nine);
    const unsigned digits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi16(over, _mm_setzero_si128())));
    // Each 16-bit lane sets two mask bits, so halving the count of trailing ones gives the first
    // non-digit: three digits then a letter give 6, so i + 3.
    if (digits != 0xFFFF) return i + std::countr_one(digits) / 2;
  }
#endif
  while (i < size && isDigit(data[i])) ++i;
  return i;
}

void appendNumbers(QStringView text, qsizetype from,
                   std::vector<Number>& numbers) {
  const char16_t* data = text.utf16();
  const qsizetype size = text.size();
  qsizetype i = from;
  while (i < size) {
    // A number starts at a digit, or at a point followed by a digit.
    const bool starts = isDigit(data[i]) || (data[i] == u'.' && i + 1 < size &&
                                             isDigit(data[i + 1]));
    if (!starts) {
      ++i;
      continue;
    }
    Number number{i, -1, -1};
    i = digitsEnd(text, i);
    // With no point, the end stays here, so point equals end; a number starting at "." gets point
    // == begin.
    number.point = i;
    // Only one point is consumed: "2..3" ends "2." at index 2, and ".3" starts the next number.
    if (i < size && data[i] == u'.') i = digitsEnd(text, i + 1);
    number.end = i;
    numbers.push_back(number);
  }
}

std::vector<Number> numbers(QStringView text) {
  std::vector<Number> found;
  appendNumbers(text, 0, found);
  return found;
}

// For "12345", point 5 makes index 2 the only gap, giving "12 345".
std::vector<qsizetype> gapPositions(QStringView text) {
  std::vector<qsizetype> gaps;
  for (const Number& number : numbers(text))
    for (qsizetype i = number.begin + 1; i < number.end; ++i)
      if (gapBefore(number, i)) gaps.push_back(i);
  return gaps;
}

}  // namespace digit_grouping
