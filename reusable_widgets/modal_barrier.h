// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

// Shows a widget modally inside its parent: a dimming barrier covers the
// parent, the widget sits in its middle, and the `covered` widget takes no
// input while it is open. A click on the barrier outside the widget and the
// Escape key close it; closing gives the keyboard focus back to where it was.
// A key that types a character and that nothing in the widget takes is
// refused: the barrier lets its owner know, so that it is not lost unheard.
class ModalBarrier : public QWidget {
  Q_OBJECT

 public:
  // `parent` is the widget to cover; `covered` is its part to block (usually
  // everything but this barrier). The barrier takes ownership of `content`.
  ModalBarrier(QWidget* content, QWidget* covered, QWidget* parent);

  void open();
  void dismiss();
  bool isOpen() const { return isVisible(); }

 signals:
  // A typed character reached the barrier: nothing in the widget took it.
  void inputRefused();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void placeContent();

  QWidget* content_;
  QWidget* covered_;
  QPointer<QWidget> focusBefore_;
};
