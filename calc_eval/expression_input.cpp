// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc_eval/expression_input.h"

#include <cstddef>

#include "parser/notation.h"

namespace calc_eval {
namespace {

// The byte at `i` as a number from 0 to 255.
unsigned byteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// The length of the well-formed UTF-8 sequence at `i` and its code point,
// or 0 when the bytes there are none (a stray continuation byte, a cut
// sequence, an overlong form, a surrogate, a value past U+10FFFF): the
// well-formed sequences of the Unicode standard, table 3-7.
std::size_t decodeAt(std::string_view text, std::size_t i, char32_t& c) {
  const unsigned lead = byteAt(text, i);
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  std::size_t length = 0;
  unsigned low = 0x80;  // the second byte's range, narrower after some leads
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong form
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned next = byteAt(text, i + k);
    if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  return length;
}

}  // namespace

std::string expressionOf(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    const std::size_t length = decodeAt(text, i, c);
    if (length == 0) {
      kept.push_back(text[i]);  // no UTF-8: kept for the engine to refuse
      ++i;
      continue;
    }
    if (const char32_t sign = notation::fromDocumentSign(c); sign != c) {
      kept.push_back(static_cast<char>(sign));  // an ASCII operator
    } else if (!notation::isBlank(c)) {
      kept.append(text.substr(i, length));
    }
    i += length;
  }
  return kept;
}

bool ExpressionReader::next(std::string& expression) {
  if (!std::getline(in_, line_)) return false;
  expression = expressionOf(line_);
  return true;
}

}  // namespace calc_eval
