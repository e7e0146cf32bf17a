// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reusable_widgets/text_menu.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <utility>

QAction* addTextAction(QMenu& menu, const QString& label, const char* name,
                       QKeySequence::StandardKey key, bool enabled) {
  QAction* action = menu.addAction(label);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  action->setEnabled(enabled);
  return action;
}

bool opensContextMenu(const QKeyEvent& key) {
  // The keypad flag is dropped so that only the real modifiers count: Shift+F10 matches, while
  // Ctrl+Shift+F10 or Menu with Alt do not.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
         (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

namespace {

// Skips separators and disabled or hidden actions; returns nullptr when the menu has none left,
// including an empty menu.
QAction* firstEnabled(const QMenu& menu) {
  for (QAction* action : menu.actions())
    if (!action->isSeparator() && action->isEnabled() && action->isVisible())
      return action;
  return nullptr;
}

// Runs `then` once `window` has received the keyboard focus, or at once
// when it has it; the watch ends with `window` or with `scope`.
class OnFocusIn : public QObject {
 public:
  static void run(QWindow* window, QObject& scope, std::function<void()> then) {
    // No window to wait for, or one that already has the focus, runs `then` at once.
    if (window == nullptr || QGuiApplication::focusWindow() == window) {
      then();
      return;
    }
    // The filter is the window's child, so it dies with the window, and the constructor ties it to
    // `scope` as well.
    window->installEventFilter(new OnFocusIn(window, scope, std::move(then)));
  }

 protected:
  // Returns false so the window still gets its FocusIn; deleteLater ends the watch after the first
  // one.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      then_();
      deleteLater();
    }
    return false;
  }

 private:
  OnFocusIn(QWindow* window, QObject& scope, std::function<void()> then)
      : QObject(window), then_(std::move(then)) {
    connect(&scope, &QObject::destroyed, this, &QObject::deleteLater);
  }

  std::function<void()> then_;
};

}  // namespace

void popupForKeyboard(QMenu& menu, const QPoint& globalPos, QWidget& owner) {
  menu.popup(globalPos);
  // The QPointer guards against a menu destroyed before its window gets the focus; an item already
  // made current (say, by the mouse) is kept.
  OnFocusIn::run(menu.windowHandle(), menu, [menu = QPointer<QMenu>(&menu)] {
    if (menu && menu->isVisible() && menu->activeAction() == nullptr)
      if (QAction* first = firstEnabled(*menu)) menu->setActiveAction(first);
  });
  QObject::connect(
      &menu, &QMenu::aboutToHide, &owner, [owner = QPointer<QWidget>(&owner)] {
        OnFocusIn::run(owner->window()->windowHandle(), *owner, [owner] {
          // Stops silently when the owner is gone, has lost the focus since, or no assistive
          // technology is listening.
          if (!owner || !owner->hasFocus() || !QAccessible::isActive()) return;
          QAccessibleEvent focus(owner.data(), QAccessible::Focus);
          QAccessible::updateAccessibility(&focus);
        });
      });
}

void offerSelection(const QString& selected) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Only desktops with a primary selection (X11) support it; elsewhere this does nothing.
  if (clipboard->supportsSelection())
    clipboard->setText(selected, QClipboard::Selection);
}
