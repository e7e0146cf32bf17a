// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

// The rounded panel that holds the info button, the display field and the
// result line: filled and bordered in the screen colour, set off from the
// screen by a soft black shadow on every side. 400 wide; as tall as its
// contents, or as the room the screen leaves it. While the display field has
// the keyboard focus, the panel's border is the focus ring: the field itself
// shows no cursor and no border.
class DisplayPanel : public QWidget {
  Q_OBJECT

 public:
  DisplayPanel(QWidget* infoButton, QWidget* displayField, QWidget* resultLine,
               QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> displayField_;  // the field whose focus the ring shows
};
