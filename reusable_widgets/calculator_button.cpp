// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reusable_widgets/calculator_button.h"

#include <QHBoxLayout>
#include <QtMath>

#include <utility>

#include "reusable_widgets/colours.h"
#include "reusable_widgets/image_button.h"

// The button is a child of the box, so the box owns it and its layout.
QWidget* calculatorButton(const QString& imagePath, qreal width,
                          std::function<void()> handler,
                          const QString& accessibleName,
                          const QString& accessibleDescription) {
  using namespace calculator_button;
  auto* box = new QWidget;
  // The width is rounded to whole pixels, and the height is always calculator_button::height.
  box->setFixedSize(qRound(width), height);

  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(0);

  ImageButton::Look look;
  look.background = QColor::fromRgba(colours::accent);
  look.cornerRadius = cornerRadius;
  look.padding = QMargins(8, 4, 8, 4);
  // The box size less the margin on each side; for example, a width of 100 gives 90 by 40.
  look.preferredSize = QSize(qRound(width) - 2 * margin, height - 2 * margin);
  auto* button = new ImageButton(imagePath, look, box);
  button->setAccessibleName(accessibleName);
  button->setAccessibleDescription(accessibleDescription);
  // Expanding lets the button fill the whole box inside its margins.
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  layout->addWidget(button);

  // The button as context ties the connection to its lifetime; the lambda holds the handler and
  // skips an empty one.
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [handler = std::move(handler)] {
                     if (handler) handler();
                   });
  return box;
}
