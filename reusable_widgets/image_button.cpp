// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reusable_widgets/image_button.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include "reusable_widgets/focus_ring.h"

// imagePath_ is set only when the file exists and loads as a valid SVG, so it stays empty
// otherwise.
ImageButton::ImageButton(const QString& imagePath, const Look& look,
                         QWidget* parent)
    : QAbstractButton(parent), look_(look) {
  // QSvgRenderer complains on stderr about a file it cannot open; a missing
  // image is a supported case (an empty button), so only load what exists.
  if (QFileInfo(imagePath).isFile() && renderer_.load(imagePath) &&
      renderer_.isValid())
    imagePath_ = imagePath;
  renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
  setFocusPolicy(Qt::NoFocus);
  // With hover tracking off, the mouse entering or leaving triggers no repaint; any focus policy
  // is the owner's to set.
  setAttribute(Qt::WA_Hover, false);
}

bool ImageButton::hasImage() const { return renderer_.isValid(); }

QSize ImageButton::sizeHint() const { return look_.preferredSize; }

QSize ImageButton::minimumSizeHint() const { return {0, 0}; }

// Removes the padding, takes the natural size from the view box or else the default size, then
// scales and centres it; a 100 by 50 content area and a 24 by 24 view box give a 50 by 50
// rectangle in the middle.
QRectF ImageButton::imageRect() const {
  const QRectF content =
      QRectF(rect()).marginsRemoved(look_.padding.toMarginsF());
  if (!hasImage() || content.isEmpty()) return {};
  QSizeF natural = renderer_.viewBoxF().size();
  if (natural.isEmpty()) natural = renderer_.defaultSize();
  // With no natural size known, the image fills the whole content area.
  if (natural.isEmpty()) return content;
  const QSizeF fitted = natural.scaled(content.size(), Qt::KeepAspectRatio);
  QRectF target(QPointF(), fitted);
  target.moveCenter(content.center());
  return target;
}

void ImageButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Without a background nothing is filled, so the parent shows through.
  if (look_.background) {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), look_.cornerRadius,
                         look_.cornerRadius);
    painter.fillPath(shape, *look_.background);
  }
  const QRectF target = imageRect();
  if (!target.isEmpty()) renderer_.render(&painter, target);
  // The ring is drawn last, over the image, with the button's own corner radius.
  if (hasFocus())
    focus_ring::paint(painter, QRectF(rect()), look_.cornerRadius);
}
