// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// The characters and numbers a history file may hold.
namespace kept_text {

// Printable ASCII without '"' and '\': written as it is, never escaped.
inline bool isPlainChar(char16_t c) {
  return c >= 0x20 && c <= 0x7e && c != u'"' && c != u'\\';
}

inline bool isPlain(const QString& text) {
  for (const QChar c : text)
    if (!isPlainChar(c.unicode())) return false;
  return true;
}

inline bool isId(const QString& id) {
  if (id.isEmpty() || id.size() > 64) return false;
  for (const QChar c : id) {
    const char16_t u = c.unicode();
    const bool ok = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') ||
                    (u >= u'A' && u <= u'Z') || u == u'-' || u == u'_';
    if (!ok) return false;
  }
  return true;
}

// A time or a digit count: exact in a JSON reader's double.
inline constexpr qint64 kMaxCount = (qint64(1) << 53) - 1;
inline bool isCount(qint64 n) { return n >= 0 && n <= kMaxCount; }

}  // namespace kept_text
