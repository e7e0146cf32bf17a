// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reusable_widgets/text_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

QAction* addTextAction(QMenu& menu, const QString& label, const char* name,
                       QKeySequence::StandardKey key, bool enabled) {
  QAction* action = menu.addAction(label);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  action->setEnabled(enabled);
  return action;
}

bool opensContextMenu(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
         (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

void popupForKeyboard(QMenu& menu, const QPoint& globalPos) {
  menu.popup(globalPos);
  for (QAction* action : menu.actions()) {
    if (action->isSeparator() || !action->isEnabled() || !action->isVisible())
      continue;
    menu.setActiveAction(action);
    break;
  }
}

void offerSelection(const QString& selected) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection())
    clipboard->setText(selected, QClipboard::Selection);
}
