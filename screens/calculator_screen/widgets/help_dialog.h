// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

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
// colour, and one "Zrušiť" button at its lower right.
class HelpDialog : public QFrame {
  Q_OBJECT

 public:
  explicit HelpDialog(QWidget* parent = nullptr);

  static QString helpText();

  QLabel* textLabel() const { return text_; }
  QPushButton* cancelButton() const { return cancel_; }

 signals:
  void cancelRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* text_;
  QPushButton* cancel_;
};
