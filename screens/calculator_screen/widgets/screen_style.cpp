// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/screen_style.h"

#include "reusable_widgets/colours.h"

namespace screen_style {

// The size is set in pixels rather than points, so zoomedFont can scale it by reading pixelSize
// back; setStyleHint lets font matching fall back to a sans-serif family when Roboto is missing.
QFont robotoFont(int pixelSize) {
  QFont font(QStringLiteral("Roboto"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setKerning(false);
  return font;
}

// Precondition: the font's size was set in pixels, as robotoFont does, since pixelSize returns -1
// for a font sized in points. Dividing by 100.0 keeps the product in floating point before
// rounding: 30 px at 125 percent gives 37.5, which qRound makes 38.
QFont zoomedFont(const QFont& font, int percent) {
  QFont zoomed = font;
  zoomed.setPixelSize(qRound(font.pixelSize() * percent / 100.0));
  return zoomed;
}

}  // namespace screen_style

// %1 and %2 take the colours as #rrggbb names, so any alpha is dropped; zero-height add-line and
// sub-line remove the arrow buttons, and the page areas stay unpainted so the bar's background
// shows.
QString screen_style::scrollBarStyle() {
  return QStringLiteral(
             "QScrollBar:vertical { background: %1; width: 10px; margin: 0; }"
             "QScrollBar::handle:vertical { background: %2; border-radius: 4px;"
             " min-height: 28px; margin: 0 1px; }"
             "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { "
             "height: 0; }"
             "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { "
             "background: none; }")
      .arg(QColor::fromRgba(colours::background).name(),
           QColor::fromRgba(colours::scrollHandle).name());
}
