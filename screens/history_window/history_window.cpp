// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history_window/history_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

#include "calculator_screen/model/entry_keys.h"
#include "calculator_screen/speech/announcements.h"
#include "calculator_screen/speech/announcer.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/history_menu_item.h"
#include "history_window/history_list_model.h"
#include "history_window/history_row_delegate.h"
#include "reusable_widgets/text_menu.h"

// Builds the window around the screen's history: a notice, the list with its model and delegate,
// the keep-history box, the clear button and an announcer. `evaluate` goes to an EvaluationRunner
// that recomputes results whose text is not whole when they are copied.
HistoryWindow::HistoryWindow(CalculatorScreen& screen,
                             EvaluationRunner::Evaluate evaluate,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), screen_(screen) {
  setObjectName(QStringLiteral("history window"));
  // The model is parented to the window, so it is deleted with the window, and its destructor
  // unregisters it from the screen.
  model_ = new HistoryListModel(screen_, this);

  notice_ = new QLabel(this);
  notice_->setObjectName(QStringLiteral("notice"));
  notice_->setWordWrap(true);
  notice_->hide();

  list_ = new QListView(this);
  list_->setModel(model_);
  list_->setItemDelegate(new HistoryRowDelegate(list_));
  // Uniform sizes let the view measure one row for all of them, which matches the delegate's
  // constant height.
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter sees the list's key and focus events before the view does, so Enter, Delete, copy
  // and the menu key can be taken here.
  list_->installEventFilter(this);
  connect(list_, &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { recall(index.row()); });
  connect(list_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) {
            showMenu(list_->viewport()->mapToGlobal(pos), false);
          });

  keeping_ = new QCheckBox(this);
  keeping_->setObjectName(QStringLiteral("keep history"));
  // The box stays hidden until setKeepingAvailable(true) is called.
  keeping_->hide();
  connect(keeping_, &QCheckBox::toggled, this, &HistoryWindow::keepingToggled);
  clear_ = new QPushButton(this);
  clear_->setObjectName(QStringLiteral("clear history"));
  connect(clear_, &QPushButton::clicked, this, &HistoryWindow::clearAll);

  announcer_ = new Announcer(this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(keeping_);
  buttons->addStretch(1);
  buttons->addWidget(clear_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(notice_);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  layout->addWidget(announcer_);

  copier_ = new EvaluationRunner(std::move(evaluate), this);
  // When a recomputed result arrives, the busy cursor set in copyResult is cleared, the clipboard
  // gets the result and the copy is announced.
  connect(copier_, &EvaluationRunner::finished, this,
          [this](const QString& result) {
            unsetCursor();
            QGuiApplication::clipboard()->setText(result);
            announcer_->announce(announcements::copied());
          });

  // retranslate touches list_, keeping_ and clear_, so it runs only after all of them exist.
  retranslate();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::retranslate() {
  //: The history window's title.
  setWindowTitle(tr("History"));
  //: The list of the history window: the evaluated expressions.
  list_->setAccessibleName(tr("Calculations"));
  //: Check box of the history window.
  keeping_->setText(tr("&Keep history after closing"));
  //: Button of the history window: removes every expression (Ctrl+Z brings
  //: them back).
  clear_->setText(tr("C&lear History"));
}

void HistoryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void HistoryWindow::open() {
  // The default size is used only on the first opening; later openings keep whatever size the
  // window had.
  if (!placed_) {
    resize(440, 520);
    placed_ = true;
  }
  // The newest entry is the last row. With an empty history, -1 is ignored by selectRow.
  selectRow(model_->rowCount() - 1);
  show();
  raise();
  activateWindow();
  list_->setFocus(Qt::OtherFocusReason);
}

void HistoryWindow::setKeepingAvailable(bool available) {
  keeping_->setVisible(available);
}

void HistoryWindow::setKeeping(bool keeping) {
  // Blocking signals keeps a programmatic change from emitting toggled and calling keepingToggled
  // as if the user had clicked.
  const QSignalBlocker quiet(keeping_);
  keeping_->setChecked(keeping);
}

void HistoryWindow::showNotice(const QString& text) {
  notice_->setText(text);
  notice_->setAccessibleName(text);
  // An empty text hides the notice and is not announced.
  notice_->setVisible(!text.isEmpty());
  if (!text.isEmpty()) announcer_->announce(text);
}

int HistoryWindow::currentRow() const {
  const QModelIndex current = list_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void HistoryWindow::selectRow(int row) {
  // Rows out of range are ignored, including the -1 an empty list produces.
  if (row < 0 || row >= model_->rowCount()) return;
  const QModelIndex index = model_->index(row);
  list_->setCurrentIndex(index);
  list_->scrollTo(index);
}

void HistoryWindow::recall(int row) {
  if (row < 0) return;
  // The entry is recalled by its id rather than its row number.
  screen_.recallHistoryEntry(model_->entry(row).id);
  // The recalled expression is there to be edited.
  QWidget* calculator = screen_.window();
  calculator->raise();
  calculator->activateWindow();
}

void HistoryWindow::copyResult(int row) {
  if (row < 0) return;
  const HistoryEntry& entry = model_->entry(row);
  if (!entry.result) {
    QApplication::beep();
    return;
  }
  // A copy still running is cancelled before a new one is handled.
  if (copier_->running()) copier_->cancel();
  if (entry.result->whole) {
    unsetCursor();
    QGuiApplication::clipboard()->setText(entry.result->text);
    announcer_->announce(announcements::copied());
    return;
  }
  // Only the result's beginning is kept: the whole comes from the engine
  // again, off the window's thread.
  setCursor(Qt::BusyCursor);
  // The entry's expression text is evaluated again to get the whole result. The busy cursor stays
  // until the finished handler clears it.
  copier_->start(entry.segments.text());
}

void HistoryWindow::copyExpression(int row) {
  if (row < 0) return;
  QGuiApplication::clipboard()->setText(entry_keys::of(model_->entry(row)));
  announcer_->announce(announcements::copied());
}

void HistoryWindow::remove(int row) {
  if (row < 0) return;
  std::optional<HistoryEntry> removed = screen_.removeHistoryEntry(row);
  if (!removed) return;
  // A single removal is stored as a one-entry group, so undo treats it the same as a whole cleared
  // history.
  std::vector<HistoryEntry> removal;
  removal.push_back(std::move(*removed));
  removals_.push_back(std::move(removal));
  // The same row number now holds the next entry, or, after removing the last row, the new last
  // one. For example, removing row 4 of 5 selects row 3.
  selectRow(std::min(row, model_->rowCount() - 1));
  announcer_->announce(announcements::historyEntryRemoved());
}

void HistoryWindow::clearAll() {
  if (model_->rowCount() == 0) return;
  // The screen returns every cleared entry as one group, so one undo restores them all.
  removals_.push_back(screen_.clearHistory());
  list_->setFocus(Qt::OtherFocusReason);
  announcer_->announce(announcements::historyCleared());
}

void HistoryWindow::undo() {
  if (removals_.empty()) {
    QApplication::beep();
    return;
  }
  std::vector<HistoryEntry> removal = std::move(removals_.back());
  removals_.pop_back();
  // The first entry's id is read before the group is moved into restoreHistory. It is then looked
  // up to select that entry in its restored place.
  const qint64 first = removal.front().id;
  screen_.restoreHistory(std::move(removal));
  if (const auto index = model_->history().indexOf(first))
    selectRow(static_cast<int>(*index));
  announcer_->announce(announcements::historyRestored());
}

void HistoryWindow::showMenu(const QPoint& globalPos, bool forKeyboard) {
  const int row = currentRow();
  // popup does not block, so the menu lives on the heap and deletes itself when closed.
  auto* menuOwned = new QMenu(this);
  menuOwned->setAttribute(Qt::WA_DeleteOnClose);
  QMenu& menu = *menuOwned;
  const bool hasRow = row >= 0;
  //: Context menu of a history row: copies the whole result.
  QAction* copy =
      menu.addAction(tr("&Copy"), this, [this, row] { copyResult(row); });
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(hasRow && model_->entry(row).result.has_value());
  //: Context menu of a history row: copies the expression as keys to type
  //: or paste.
  menu.addAction(tr("Copy &Expression"), this,
                 [this, row] { copyExpression(row); })
      ->setEnabled(hasRow);
  menu.addSeparator();
  //: Context menu of a history row: removes the row.
  QAction* remove =
      menu.addAction(tr("&Remove"), this, [this, row] { this->remove(row); });
  remove->setShortcut(QKeySequence::Delete);
  remove->setEnabled(hasRow);
  // Reusing the button's text keeps the menu item's translated label the same as the button's.
  menu.addAction(clear_->text(), this, &HistoryWindow::clearAll)
      ->setEnabled(model_->rowCount() > 0);
  if (forKeyboard)
    popupForKeyboard(menu, globalPos, *list_);
  else
    menu.popup(globalPos);
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::FocusIn) {
    // The list tells assistive technology its current row only when the
    // row changes while it has the focus: it is set again once the focus
    // has arrived, so that the row is heard after the list.
    QTimer::singleShot(0, list_, [this] {
      const QModelIndex current = list_->currentIndex();
      if (!list_->hasFocus() || !current.isValid()) return;
      list_->selectionModel()->setCurrentIndex(QModelIndex(),
                                               QItemSelectionModel::NoUpdate);
      list_->selectionModel()->setCurrentIndex(
          current, QItemSelectionModel::ClearAndSelect);
    });
  }
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is ignored, so keypad Enter and keypad Delete count as plain keys.
    const auto plain = (key->modifiers() & ~Qt::KeypadModifier) == 0;
    if (plain &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      recall(currentRow());
      // Returning true consumes the key, so the view does not act on it as well.
      return true;
    }
    if (plain && key->key() == Qt::Key_Delete) {
      remove(currentRow());
      return true;
    }
    if (key->matches(QKeySequence::Copy)) {
      copyResult(currentRow());
      return true;
    }
    if (opensContextMenu(*key)) {
      // Below the current row, or at the list's top.
      const QRect row = list_->visualRect(list_->currentIndex());
      // visualRect is in viewport coordinates, so the point is mapped from the viewport to the
      // screen.
      const QPoint at = row.isValid() ? row.bottomLeft() : QPoint(0, 0);
      showMenu(list_->viewport()->mapToGlobal(at), true);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
  // The history shortcut or a plain Escape closes the window.
  if (opensHistory(*event) ||
      (event->key() == Qt::Key_Escape && event->modifiers() == 0)) {
    close();
    return;
  }
  // Undo is handled at window level, so it works wherever the focus is inside the window.
  if (event->matches(QKeySequence::Undo)) {
    undo();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HistoryWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Back to the calculator, whatever closed the window.
  if (QWidget* calculator = screen_.window(); calculator->isVisible())
    calculator->activateWindow();
  // Ctrl+Z brings back removals only while the window stays open.
  for (auto& removal : removals_) dispose(std::move(removal));
  removals_.clear();
}

void HistoryWindow::dispose(std::vector<HistoryEntry> entries) {
  if (entries.empty()) return;
  // The worker's task holds the one reference.
  auto held = std::make_shared<std::vector<HistoryEntry>>(std::move(entries));
  QThreadPool::globalInstance()->start(
      [held = std::move(held)]() mutable { held.reset(); });
}
