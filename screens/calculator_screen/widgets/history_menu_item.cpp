// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/history_menu_item.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "calculator_screen/model/window_keys.h"

bool opensHistory(const QKeyEvent& event) {
  const WindowKey* row = windowActionKey(event.key(), event.modifiers());
  return row != nullptr && row->action == WindowAction::History;
}

void addHistoryItem(QMenu& menu, const std::function<void()>& open) {
  if (!open) return;
  menu.addSeparator();
  //: The display's and the result line's menu item that opens the history
  //: window.
  QAction* item =
      menu.addAction(QCoreApplication::translate("HistoryMenu", "&History"));
  item->setObjectName(QStringLiteral("history"));
  // The key the table gives History, shown beside the item.
  for (const WindowKey& row : kWindowKeys)
    if (row.action == WindowAction::History)
      item->setShortcut(QKeySequence(row.keys.front()));
  QObject::connect(item, &QAction::triggered, &menu, [open] { open(); });
}
