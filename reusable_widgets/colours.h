// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

// Every colour the calculator paints with, in one place.
namespace colours {

inline constexpr QRgb background = 0xFF0C1821;  // screen, panel, field, dialog
inline constexpr QRgb accent = 0xFF324A5F;      // buttons and the divider
inline constexpr QRgb text = 0xFFFFFFFF;
inline constexpr QRgb focusRing = 0xFF8FC1E9;     // the keyboard focus
inline constexpr QRgb selection = 0xFF2D74A8;     // the selected text's band:
                                                  // 3.6:1 against the screen,
                                                  // white on it 5.0:1
inline constexpr QRgb scrollHandle = 0xFF4F6C85;  // the result line's bar
inline constexpr QRgb barrier = 0x8A000000;       // black at 54 % over a
                                                  // window behind a dialog

}  // namespace colours
