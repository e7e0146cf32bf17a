// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/display_panel.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "calculator_screen/widgets/screen_style.h"
#include "reusable_widgets/colours.h"
#include "reusable_widgets/focus_ring.h"

namespace {
constexpr qreal kCornerRadius = 12;
constexpr qreal kBorderWidth = 1;
constexpr qreal kShadowBlur = 18;
// Each side margin is half of what the panel's width exceeds the divider's by, so the field and
// the result line sit centred at the divider's width.
constexpr int kSideMargin =
    (screen_style::panelWidth - screen_style::dividerWidth) / 2;
}  // namespace

DisplayPanel::DisplayPanel(QWidget* infoButton, QWidget* displayField,
                           QWidget* resultLine, QWidget* parent)
    : QWidget(parent), displayField_(displayField) {
  // The panel watches the field only to repaint its ring when the field gains or loses the focus;
  // without this the ring would stay stale until some other repaint.
  displayField->installEventFilter(this);
  setFixedWidth(screen_style::panelWidth);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kSideMargin, 4, kSideMargin, 12);
  layout->setSpacing(0);
  layout->addWidget(infoButton, 0, Qt::AlignRight);
  layout->addWidget(displayField);
  layout->addWidget(resultLine);

  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setColor(Qt::black);
  // A zero offset spreads the blur evenly on every side of the panel.
  shadow->setOffset(0, 0);
  shadow->setBlurRadius(kShadowBlur);
  setGraphicsEffect(shadow);
}

void DisplayPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor colour = QColor::fromRgba(colours::background);
  // A stroke is centred on its path, so insetting the shape by half the border width keeps the
  // whole border inside rect().
  const qreal inset = kBorderWidth / 2;
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                       kCornerRadius, kCornerRadius);
  painter.fillPath(shape, colour);
  painter.setPen(QPen(colour, kBorderWidth));
  painter.drawPath(shape);
  // displayField_ is a QPointer: once the field is destroyed it reads as null and no ring is
  // drawn.
  if (displayField_ && displayField_->hasFocus())
    focus_ring::paint(painter, QRectF(rect()), kCornerRadius);
}

bool DisplayPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == displayField_ &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    update();
  // The filter never consumes the event, so the field still gets its own focus events.
  return QWidget::eventFilter(watched, event);
}
