// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/screen_style.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

#include "reusable_widgets/colours.h"

namespace screen_style {

QFont robotoFont(int pixelSize) {
  QFont font(QStringLiteral("Roboto"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setKerning(false);
  return font;
}

void paintFocusRing(QPainter& painter, const QRectF& area, qreal radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor::fromRgba(colours::focusRing), focusRingWidth));
  painter.setBrush(Qt::NoBrush);
  const qreal inset = focusRingWidth / 2.0;
  painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius,
                          radius);
  painter.restore();
}

}  // namespace screen_style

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
