// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <QSize>
#include <QSvgRenderer>

#include <optional>

// A flat button whose only content is an SVG image, scaled to fit the content
// area with its aspect ratio kept and centred. It draws the same in every
// state (no hover or press highlight), except that the keyboard focus draws
// a ring in colours::focusRing along its edge. It takes no focus unless its
// owner gives it a focus policy. An image that is missing or cannot be read
// leaves the button empty.
class ImageButton : public QAbstractButton {
  Q_OBJECT

 public:
  struct Look {
    std::optional<QColor> background;  // none: the parent shows through
    qreal cornerRadius = 0;
    QMargins padding;     // between the button's edge and its content area
    QSize preferredSize;  // the size hint
  };

  ImageButton(const QString& imagePath, const Look& look,
              QWidget* parent = nullptr);

  bool hasImage() const;
  // The path the shown image was read from; empty when there is none.
  const QString& imagePath() const { return imagePath_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The rectangle the image is drawn into, for a button of the current size.
  QRectF imageRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
  QString imagePath_;
  Look look_;
};
