// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/shortcuts_item.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void addShortcutsItem(QMenu& menu, const std::function<void()>& open) {
  if (!open) return;
  menu.addSeparator();
  //: A context menu item: it opens the window that lists every key.
  QAction* item = menu.addAction(
      QCoreApplication::translate("ShortcutsItem", "&Keyboard Shortcuts"));
  item->setObjectName(QStringLiteral("keyboard-shortcuts"));
  QObject::connect(item, &QAction::triggered, &menu, [open] { open(); });
}
