// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The kept history's bounds, the same as the history's in memory, and the
// file size that follows from them (docs/history-file.md).
namespace history_bounds {

inline constexpr qsizetype kMaxEntries = 1'000;
// The expression cap of the calculator screen (the model's
// expression_length::kMax), copied here so that the store needs no model.
inline constexpr qsizetype kMaxExpressionLength = 4'000'000;
// Four times the expression cap in all, as the history in memory keeps.
inline constexpr qsizetype kMaxExpressionTotal = 4 * kMaxExpressionLength;
// A longer result keeps only its first kMaxResultLength characters, with its
// digit counts (KeptResult).
inline constexpr qsizetype kMaxResultLength = 10'000;
inline constexpr qsizetype kMaxIdLength = 64;
// Everything of an entry's line but its two texts: the field names, the id,
// the numbers, the punctuation and the line's end.
inline constexpr qsizetype kMaxLineOverhead = 512;
inline constexpr qsizetype kMaxHeaderBytes = 256;
inline constexpr qsizetype kMaxLineBytes =
    kMaxExpressionLength + kMaxResultLength + kMaxLineOverhead;
// The largest file the store writes: 26,512,256 bytes.
inline constexpr qint64 kMaxFileBytes =
    kMaxHeaderBytes + kMaxEntries * (kMaxResultLength + kMaxLineOverhead) +
    kMaxExpressionTotal;
// What a reader reads at most of a longer file (written by a person or
// another program): its last kMaxFileBytes + kReadSlack bytes.
inline constexpr qint64 kReadSlack = 1 << 20;

}  // namespace history_bounds
