// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reusable_widgets/text_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

QAction* addTextAction(QMenu& menu, const QString& label, const char* name,
                       QKeySequence::StandardKey key, bool enabled) {
  QAction* action = menu.addAction(label);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  action->setEnabled(enabled);
  return action;
}

void offerSelection(const QString& selected) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection())
    clipboard->setText(selected, QClipboard::Selection);
}
