// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/progress_line.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "reusable_widgets/colours.h"

namespace {

constexpr int kSteps = 1000;              // the determinate range
constexpr int kSweepMilliseconds = 1200;  // once across the line
constexpr qreal kSweepShare = 0.25;       // the sweeping piece, of the width

}  // namespace

ProgressLine::ProgressLine(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
  //: The busy indication's name for screen readers, while an evaluation
  //: takes its time.
  setAccessibleName(tr("Calculating"));
  setFocusPolicy(Qt::NoFocus);
  sweep_.setStartValue(0.0);
  sweep_.setEndValue(1.0);
  sweep_.setDuration(kSweepMilliseconds);
  sweep_.setLoopCount(-1);
  connect(&sweep_, &QVariantAnimation::valueChanged, this,
          qOverload<>(&QWidget::update));
  hide();
}

void ProgressLine::showProgress(std::optional<double> share) {
  if (share) {
    setRange(0, kSteps);
    setValue(
        static_cast<int>(std::lround(std::clamp(*share, 0.0, 1.0) * kSteps)));
    sweep_.stop();
  } else {
    setRange(0, 0);  // QProgressBar's "busy": no value to tell
    if (isVisible()) sweep_.start();
  }
  show();
  update();
}

void ProgressLine::showEvent(QShowEvent* event) {
  QProgressBar::showEvent(event);
  if (!determinate()) sweep_.start();
}

void ProgressLine::hideEvent(QHideEvent* event) {
  sweep_.stop();
  QProgressBar::hideEvent(event);
}

void ProgressLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(colours::accent));
  const QColor mark = QColor::fromRgba(colours::text);
  const qreal w = width();
  if (determinate()) {
    const qreal done = qreal(value() - minimum()) / (maximum() - minimum());
    painter.fillRect(QRectF(0, 0, done * w, height()), mark);
  } else {
    const qreal piece = w * kSweepShare;
    const qreal x = -piece + sweep_.currentValue().toReal() * (w + piece);
    painter.fillRect(QRectF(x, 0, piece, height()), mark);
  }
}
