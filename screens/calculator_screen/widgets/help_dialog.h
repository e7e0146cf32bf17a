// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;

#include <QLabel>

// The help text: a read-only text that takes the keyboard focus (the help's
// first stop) and can be selected with the keyboard and the mouse.
// Assistive technology reads it as Slovak text.
class HelpText : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;
};

// The help dialog's panel: the Slovak help text in white on the screen
// colour, and one "Zrušiť" button at its lower right. The dialog is as tall
// as the text needs; where the window leaves less room (a small window, large
// text), the text scrolls: by the mouse wheel, and from the keyboard with the
// arrows, Page Up, Page Down, Home and End while it has the focus.
class HelpDialog : public QFrame {
  Q_OBJECT

 public:
  explicit HelpDialog(QWidget* parent = nullptr);

  static QString helpText();

  QLabel* textLabel() const { return text_; }
  QScrollArea* textScroll() const { return scroll_; }
  QPushButton* cancelButton() const { return cancel_; }

 signals:
  void cancelRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* text_;
  QScrollArea* scroll_;
  QPushButton* cancel_;
};
