// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

#include "kept_entry.h"

// The history file's text, JSON Lines (docs/history-file.md): a header line
// {"format":"quorvel-calculator-history","version":1}, then one entry a
// line, oldest first. Pure functions, no files.
namespace history_format {

inline constexpr char kFormatName[] = "quorvel-calculator-history";
inline constexpr int kVersion = 1;

struct Parsed {
  // Every entry read, oldest first, within history_bounds (the newest kept).
  std::vector<KeptEntry> entries;
  // False when anything was not read: a missing or unknown header, a newer
  // version, a line that is not an entry, a repeated id, entries past the
  // bounds, a file over its size.
  bool complete = true;
};

// A whole file's bytes.
Parsed parse(QByteArrayView file);

// The end of a file longer than history_bounds::kMaxFileBytes + kReadSlack:
// its first line, most likely a part of one, is skipped. Never complete.
Parsed parseTail(QByteArrayView tail);

// The file for `entries`, each of which fitsTheFile(); the caller keeps
// them within the bounds (see withinBounds).
QByteArray write(const std::vector<KeptEntry>& entries);

// Drops the oldest entries past the bounds; true if it dropped any.
bool withinBounds(std::vector<KeptEntry>& entries);

}  // namespace history_format
