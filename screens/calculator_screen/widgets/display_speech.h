// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "calculator_screen/model/entry_modes.h"

// What a screen reader says about the display beyond its drawn text.
namespace display_speech {

// The entry mode in words ("exponent entry"); empty in plain entry.
QString modeWords(EntryMode mode);

// The words announced when the entry mode changes to `mode`.
QString modeChange(EntryMode mode);

// The drawn display text with its powers and roots in words: "2¹⁰" is
// "2 to the power 10", "³√(27)" "cube root of (27)". A trailing superscript
// is a root's degree in root-degree entry, an exponent otherwise. Returns
// the text unchanged when it has neither.
QString spoken(const QString& drawn, EntryMode mode);

// The display's accessible description: `base`, the entry mode, the spoken
// form when it differs from the drawn text (for texts of up to
// kSpokenLimit characters) and the current result, which "where am I"
// reads with it.
QString description(const QString& base, const QString& drawn, EntryMode mode,
                    const QString& resultAnnouncement);
inline constexpr qsizetype kSpokenLimit = 400;

}  // namespace display_speech
