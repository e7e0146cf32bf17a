// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/to_superscript.h"

#include <algorithm>
#include <array>

namespace {

// The raised form of each digit sits at that digit's index, so '0'..'9' index the table directly.
constexpr std::array<char16_t, 10> kSuperscriptDigits = {
    u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3', u'\u2074',
    u'\u2075', u'\u2076', u'\u2077', u'\u2078', u'\u2079'};

}  // namespace

QChar toSuperscript(QChar c) {
  // Digits, "+" and "-" have superscript forms; nothing else changes.
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') {
    // u - u'0' is 0..9 here, which is always inside the table.
    return QChar(kSuperscriptDigits[static_cast<std::size_t>(u - u'0')]);
  }
  if (u == u'+') return QChar(u'\u207A');
  if (u == u'-') return QChar(u'\u207B');
  return c;
}

QChar fromSuperscript(QChar c) {
  const char16_t u = c.unicode();
  // The index found is the digit itself: "²" sits at index 2 and gives u'0' + 2, which is '2'.
  const auto digit =
      std::find(kSuperscriptDigits.begin(), kSuperscriptDigits.end(), u);
  if (digit != kSuperscriptDigits.end())
    return QChar(
        static_cast<char16_t>(u'0' + (digit - kSuperscriptDigits.begin())));
  if (u == u'\u207A') return QChar(u'+');
  if (u == u'\u207B') return QChar(u'-');
  // A default QChar is null and marks a character that has no plain form.
  return {};
}

QString toSuperscript(QStringView text) {
  // Allocated without filling, because the loop writes every slot, one output per input. Empty
  // input gives an empty string.
  QString result(text.size(), Qt::Uninitialized);
  QChar* out = result.data();
  for (const QChar c : text) *out++ = toSuperscript(c);
  return result;
}
