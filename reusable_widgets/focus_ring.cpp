// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reusable_widgets/focus_ring.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include "reusable_widgets/colours.h"

void focus_ring::paint(QPainter& painter, const QRectF& area, qreal radius) {
  // Saving and restoring keeps the caller's pen, brush and render hints.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor::fromRgba(colours::focusRing), width));
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so insetting by half its width keeps the whole line inside
  // `area`.
  const qreal inset = width / 2.0;
  painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius,
                          radius);
  painter.restore();
}
