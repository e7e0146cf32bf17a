// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "calculator_screen/model/entry_modes.h"

// What a screen reader says about the display beyond its drawn text.
namespace display_speech {

// The entry mode in words ("exponent entry"); empty in plain entry.
QString modeWords(EntryMode mode);

// The drawn display text in words, for a synthesizer at any punctuation
// level: every operator is a word ("7-5" is "7 minus 5", "%" is "modulo"),
// "2¹⁰" is "2 to the power 10", and "³√(27)" is "cube root of 27, end of
// root", the end of the root marking where its brackets close. Numbers stay
// digits, so that the synthesizer reads them in its own language. A
// trailing superscript is a root's degree in root-degree entry, an exponent
// otherwise. Returns the text unchanged when it has nothing to put in words.
QString spoken(const QString& drawn, EntryMode mode);

// The display's accessible description: `base`, the entry mode, the spoken
// form when it differs from the drawn text (for texts of up to
// kSpokenLimit characters) and the current result, which "where am I"
// reads with it.
QString description(const QString& base, const QString& drawn, EntryMode mode,
                    const QString& resultAnnouncement);
inline constexpr qsizetype kSpokenLimit = 400;

}  // namespace display_speech
