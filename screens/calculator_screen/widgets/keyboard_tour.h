// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Tab and Shift+Tab through the screen: the display field, the result line,
// then every button in reading order, and round again.
//
// The window opens with nothing focused, by design. A window focuses the
// first widget Tab can reach when it is activated, so the result line and
// the buttons join the Tab order only once the display field has had the
// focus (Tab into the window, a click, a pressed button). A click never
// gives a button the focus.
//
// Tab and Shift+Tab only ever move the focus, at once, also while an
// evaluation runs: they change nothing a result depends on. Qt's focus chain
// moves it from the display, the result line and the buttons; with nothing
// focused, they enter the display (enterWindow).
//
// The other keys mean the same wherever the focus is: every key press on a
// button or on the result line goes to `key` (the display's own key
// handler), except Space on a button (it presses the button) and the result
// line's own keys (ResultView::ownsKey): there Up and Down move the caret,
// elsewhere they recall expressions. The Menu key and Shift+F10 open the
// context menu of the display or the result line; a button has none, and
// there they do nothing (as a push button of any desktop toolkit does).
class KeyboardTour : public QObject {
 public:
  using KeyHandler = std::function<bool(const QKeyEvent&)>;

  KeyboardTour(QWidget* display, QWidget* result,
               std::vector<QAbstractButton*> buttons, KeyHandler key,
               QObject* parent);

  // Whether a button or the result line has the window's focus.
  bool holdsFocus() const;
  // A key pressed while nothing in the window has the focus: Tab or
  // Shift+Tab gives it to the display. Returns whether the key was taken.
  bool enterWindow(const QKeyEvent& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void start();

  QPointer<QWidget> display_;
  QPointer<QWidget> result_;
  std::vector<QAbstractButton*> buttons_;
  KeyHandler key_;
  bool started_ = false;
};
