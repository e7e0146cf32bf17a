// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QTreeWidget;

// The keyboard shortcuts: every key the calculator understands, under the
// headings of shortcutRows(), a description and its keys on each line. A
// window of its own beside the calculator, never modal; Escape closes it.
// For a screen reader each line is two cells in words: "Power", "caret".
class ShortcutsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ShortcutsWindow(QWidget* parent = nullptr);

  // Shows the window, or brings it to the front, with the list focused.
  void present();

  const QTreeWidget& list() const { return *list_; }

 private:
  QTreeWidget* list_;
};
