// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/kept_segments.h"

// Joins the segments here; the other constructor takes the joined text from the caller.
KeptSegments::KeptSegments(const QStringList& segments)
    : KeptSegments(segments, segments.join(QString())) {}

KeptSegments::KeptSegments(const QStringList& segments, const QString& text)
    : count_(segments.size()), text_(text) {
  // Most segments are shorter than 128 characters: one byte each.
  lengths_.reserve(count_);
  for (const QString& segment : segments) {
    auto length = static_cast<quint64>(segment.size());
    // A length of 300 gives 0xAC (0x80 | 44), then 0x02 after the shift.
    for (; length >= 0x80; length >>= 7)
      lengths_.append(static_cast<char>(0x80 | (length & 0x7f)));
    lengths_.append(static_cast<char>(length));
  }
  // Drops capacity left over by the reserve.
  lengths_.squeeze();
}

QStringList KeptSegments::toList() const {
  QStringList segments;
  segments.reserve(count_);
  const auto* byte = reinterpret_cast<const uchar*>(lengths_.constData());
  qsizetype start = 0;
  for (qsizetype i = 0; i < count_; ++i) {
    qsizetype length = 0;
    for (int shift = 0;; shift += 7) {
      const uchar b = *byte++;
      // Decoding 0xAC, 0x02 adds 44, then 2 << 7 = 256: 300; a byte below 0x80 ends each length.
      length |= static_cast<qsizetype>(b & 0x7f) << shift;
      if (b < 0x80) break;
    }
    // A segment that is the whole text shares it.
    if (length == 0)
      segments.append(QString());
    else if (length == text_.size())
      segments.append(text_);
    else
      segments.append(text_.sliced(start, length));
    // Each segment starts where the previous one ended, so text must be exactly the segments
    // joined.
    start += length;
  }
  return segments;
}
