// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The calculator screen's fixed sizes and text styles (the colours are in
// reusable_widgets/colours.h).
namespace screen_style {

inline constexpr int panelWidth = 400;
inline constexpr int dividerWidth = 380;
inline constexpr int dividerThickness = 3;

// Roboto when it is installed, the desktop's sans-serif otherwise. Kerning is
// off so that the displays can measure long texts one character at a time.
QFont robotoFont(int pixelSize);
inline QFont displayFont() { return robotoFont(25); }
inline QFont resultFont() { return robotoFont(30); }
// The same at a zoom of `percent` (100 gives the fonts above).
QFont zoomedFont(const QFont& font, int percent);

// A slim vertical scroll bar in the screen's colours rather than the
// desktop's: the style sheet of the result line's and the help's bars.
QString scrollBarStyle();

}  // namespace screen_style
