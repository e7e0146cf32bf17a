// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortcuts_window/shortcuts_window.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "shortcuts_window/shortcut_rows.h"

ShortcutsWindow::ShortcutsWindow(QWidget* parent)
    : QDialog(parent), list_(new QTreeWidget(this)) {
  //: The title of the window that lists every key.
  setWindowTitle(tr("Keyboard Shortcuts"));
  setAccessibleName(windowTitle());
  setModal(false);

  // Two columns: description and keys. Headings are top-level items, and the lines are their
  // children.
  list_->setColumnCount(2);
  //: Column headings of the keyboard shortcuts.
  list_->setHeaderLabels({tr("Action"), tr("Keys")});
  list_->setAccessibleName(windowTitle());
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setWordWrap(true);
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

  // The optional starts empty, so the first row always opens a heading. Because shortcutRows emits
  // each group contiguously, each group gets one heading.
  std::optional<KeyGroup> group;
  QTreeWidgetItem* heading = nullptr;
  for (const ShortcutRow& row : shortcutRows()) {
    if (row.group != group) {
      group = row.group;
      heading = new QTreeWidgetItem(list_, {groupTitle(row.group)});
      QFont bold = heading->font(0);
      bold.setBold(true);
      heading->setFont(0, bold);
      heading->setFirstColumnSpanned(true);
    }
    auto* line = new QTreeWidgetItem(heading, {row.description, row.keys});
    // A screen reader hears the keys cell in words, "caret", rather than the sign "^".
    line->setData(1, Qt::AccessibleTextRole, row.keyWords);
  }
  // Items cannot be expanded or collapsed by the user, so every heading is opened here once.
  list_->expandAll();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);

  // Wide enough for every line whole, within the screen.
  list_->resizeColumnToContents(0);
  list_->resizeColumnToContents(1);
  // The width counts both columns, the child indentation, the frame on both sides and a vertical
  // scroll bar, so the bar does not cover text.
  const int lines = list_->columnWidth(0) + list_->columnWidth(1) +
                    list_->indentation() + 2 * list_->frameWidth() +
                    list_->verticalScrollBar()->sizeHint().width();
  const QMargins margins = layout->contentsMargins();
  const int wanted = lines + margins.left() + margins.right();
  const QScreen* shown = screen();
  // Without a screen, the window is not capped.
  const int room =
      shown != nullptr ? shown->availableGeometry().width() : wanted;
  resize(std::min(wanted, room), 600);
}

void ShortcutsWindow::present() {
  show();
  raise();
  activateWindow();
  list_->setFocus(Qt::ActiveWindowFocusReason);
  // Only when nothing is current does this select the first heading. Later calls keep the user's
  // place.
  if (list_->currentItem() == nullptr)
    list_->setCurrentItem(list_->topLevelItem(0));
}
