// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/keyboard_tour.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

bool isTab(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
         !(key.modifiers() &
           (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isPlainSpace(const QKeyEvent& key) {
  return key.key() == Qt::Key_Space &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The result line's own keys: the caret and the selection.
bool isCaretKey(const QKeyEvent& key) {
  if (key.matches(QKeySequence::SelectAll)) return true;
  if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
  }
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
  display_->installEventFilter(this);
  result_->installEventFilter(this);
  for (QAbstractButton* button : buttons_) button->installEventFilter(this);
}

bool KeyboardTour::holdsFocus() const {
  const QWidget* focus = display_->window()->focusWidget();
  if (focus == nullptr) return false;
  return focus == result_ ||
         std::find(buttons_.begin(), buttons_.end(), focus) != buttons_.end();
}

void KeyboardTour::start() {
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
    if (event->type() == QEvent::FocusIn && !started_) start();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (isTab(key)) return false;
  if (watched == result_ ? isCaretKey(key) : isPlainSpace(key)) return false;
  if (key_ && key_(key)) {
    event->accept();
    return true;
  }
  return false;
}
