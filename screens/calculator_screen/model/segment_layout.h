// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

// Where the parts of one segment lie. A segment is plain characters, or holds
// one function form with plain characters around it:
//   "pow(" base ";" exponent [")" tail]
//   prefix "root(" radicand ";" degree [")" tail]
// The closing ")" is there once the form is closed.
struct SegmentLayout {
  enum class Kind { Plain, Power, Root };

  Kind kind = Kind::Plain;
  qsizetype formStart = -1;  // index of "pow(" or "root("
  qsizetype open = -1;       // index of the form's "("
  qsizetype separator = -1;  // index of the form's ";", -1 if none
  qsizetype close = -1;      // index of the form's ")", -1 while open
  qsizetype length = 0;      // the whole segment's length

  static SegmentLayout of(QStringView segment);

  bool closed() const { return close >= 0; }
  // The form is closed and characters were typed after its ")".
  bool hasTail() const { return closed() && close < length - 1; }
};

// How many characters the display shows for `segment`. Plain characters,
// the base, the radicand and ")" of a root show one character each, every
// exponent or degree character one superscript character, and a root's
// "√(" two once its radicand has been opened; "pow(", "root(", ";" and a
// power's ")" show nothing. `degreeEntry` tells that the segment's root is
// still taking its degree, so its radicand has not been opened.
qsizetype visibleLength(QStringView segment, bool degreeEntry);
