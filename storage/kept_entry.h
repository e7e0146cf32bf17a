// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A result as the kept history holds it: the whole text, or for a result
// longer than history_bounds::kMaxResultLength its beginning with the
// number's digit counts, marked as cut.
struct KeptResult {
  QString text;
  bool cut = false;
  // Only for a cut result: the digits before the decimal point (without the
  // sign) and after it.
  qint64 integerDigits = 0;
  qint64 decimalPlaces = 0;

  // `full` kept whole when it is short enough, else cut to its beginning.
  static KeptResult of(const QString& full);

  friend bool operator==(const KeptResult&, const KeptResult&) = default;
};

// One kept calculation.
struct KeptEntry {
  // Unique across windows and runs: 128 random bits as 32 hexadecimal
  // digits (newId). A file edited by a person may hold any 1 to 64 letters,
  // digits, '-' and '_'.
  QString id;
  // When it was evaluated, in milliseconds since the epoch (UTC).
  qint64 time = 0;
  // The keys text: what typing it (or pasting it) enters, such as "2^10^+3".
  QString expression;
  // None for an entry that was never evaluated.
  std::optional<KeptResult> result;

  static QString newId();

  // Whether the entry fits the file's format: an id as above, a time from 0
  // to 2^53 - 1, an expression of 1 to kMaxExpressionLength and a result of
  // at most kMaxResultLength characters, both printable ASCII without '"'
  // and '\', and digit counts from 0 to 2^53 - 1 only on a cut result.
  bool fitsTheFile() const;

  friend bool operator==(const KeptEntry&, const KeptEntry&) = default;
};
