// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader each new result without moving the keyboard focus:
// an empty, invisible notification that appears again, named after the
// result, whenever there is a new one. Screen readers speak a notification
// that appears wherever the focus is; the result line itself is only read
// on request.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent = nullptr);

  // Shows `text` to assistive technology as a new notification.
  void announce(const QString& text);

  QSize sizeHint() const override { return {0, 0}; }
};
