// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/keyboard_tour.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "calculator_screen/widgets/result_view.h"
#include "reusable_widgets/text_menu.h"
#include "typed_keys/typed_keys.h"

namespace {

// A Tab or Backtab whose modifiers typed_keys::makesShortcut reports does not count as a Tab here
// and goes on like any other key.
bool isTab(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
         !typed_keys::makesShortcut(key.modifiers());
}

// Only the keypad flag may come with it: Shift+Space is not plain and reaches the key handler.
bool isPlainSpace(const QKeyEvent& key) {
  return key.key() == Qt::Key_Space &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

KeyboardTour::KeyboardTour(QWidget* display, QWidget* result,
                           std::vector<QAbstractButton*> buttons,
                           KeyHandler key, QObject* parent)
    : QObject(parent),
      display_(display),
      result_(result),
      buttons_(std::move(buttons)),
      key_(std::move(key)) {
  // The display is filtered only to catch its first FocusIn; the result line and the buttons are
  // filtered for their key presses.
  display_->installEventFilter(this);
  result_->installEventFilter(this);
  for (QAbstractButton* button : buttons_) button->installEventFilter(this);
}

bool KeyboardTour::holdsFocus() const {
  // The display itself does not count, since it handles its own keys.
  const QWidget* focus = display_->window()->focusWidget();
  if (focus == nullptr) return false;
  return focus == result_ ||
         std::find(buttons_.begin(), buttons_.end(), focus) != buttons_.end();
}

bool KeyboardTour::enterWindow(const QKeyEvent& key) {
  // A disabled display cannot take the focus, so the key is left to the caller.
  if (!isTab(key) || !display_->isEnabled()) return false;
  display_->setFocus(Qt::TabFocusReason);
  return true;
}

void KeyboardTour::start() {
  // Runs once, on the display's first FocusIn: only from then on can Tab reach the result line and
  // the buttons, in the order display, result, then buttons as given.
  started_ = true;
  display_->setFocusPolicy(Qt::StrongFocus);
  result_->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(display_, result_);
  QWidget* previous = result_;
  for (QAbstractButton* button : buttons_) {
    button->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(previous, button);
    previous = button;
  }
}

bool KeyboardTour::eventFilter(QObject* watched, QEvent* event) {
  if (watched == display_) {
    // The display's events are never consumed.
    if (event->type() == QEvent::FocusIn && !started_) start();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (isTab(key)) return false;  // Qt's focus chain moves on
  // The Menu key and Shift+F10 open the result line's menu (SelectableText);
  // a button has no menu, and they do nothing there.
  if (opensContextMenu(key)) return watched != result_;
  // Keys the widget handles itself pass through: the result line's caret keys, and Space, which
  // presses a button.
  if (watched == result_ ? ResultView::ownsKey(key) : isPlainSpace(key))
    return false;
  // A key the handler took is consumed so the widget does not act on it too; one it did not take
  // still reaches the widget.
  if (key_ && key_(key)) {
    event->accept();
    return true;
  }
  return false;
}
