// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <vector>

#include "calculator_screen/evaluation/evaluation_runner.h"
#include "calculator_screen/model/expression_history.h"

class Announcer;
class CalculatorScreen;
class HistoryListModel;
class QCheckBox;
class QLabel;
class QListView;
class QPushButton;

// The history window: the expressions evaluated so far, oldest first, each
// with its result, in a top-level window of its own beside the calculator.
// Enter or a double click recalls one (as Up and Down do); Ctrl+C and Copy
// copy its whole result, Copy Expression its keys; Delete removes one,
// Clear History all, and Ctrl+Z brings back the last removal until the
// window closes. Ctrl+H or Escape closes it; it keeps its place and size
// for the run.
class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  // `evaluate` evaluates a result again for a copy when the history keeps
  // only its beginning (the engine the screen uses).
  HistoryWindow(CalculatorScreen& screen, EvaluationRunner::Evaluate evaluate,
                QWidget* parent = nullptr);
  ~HistoryWindow() override;

  // Shows the window (or brings it to the front) with the newest row
  // selected.
  void open();

  // "Keep history after closing": hidden unless keeping is available.
  void setKeepingAvailable(bool available);
  void setKeeping(bool keeping);
  // A line at the top of the window, which a screen reader hears too.
  void showNotice(const QString& text);

  QListView& list() const { return *list_; }

 signals:
  void keepingToggled(bool keeping);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  // The row that the keys and the menu act on; -1 for none.
  int currentRow() const;
  void selectRow(int row);
  void recall(int row);
  void copyResult(int row);
  void copyExpression(int row);
  void remove(int row);
  void clearAll();
  void undo();
  // The row's menu, at `globalPos`; from the Menu key or Shift+F10 its
  // first item is current.
  void showMenu(const QPoint& globalPos, bool forKeyboard);
  // Hands entries no longer wanted to a worker to free.
  static void dispose(std::vector<HistoryEntry> entries);

  CalculatorScreen& screen_;
  HistoryListModel* model_ = nullptr;
  QListView* list_ = nullptr;
  QLabel* notice_ = nullptr;
  QCheckBox* keeping_ = nullptr;
  QPushButton* clear_ = nullptr;
  Announcer* announcer_ = nullptr;
  EvaluationRunner* copier_ = nullptr;  // a cut result evaluated again
  // What Delete and Clear History removed, the last removal last.
  std::vector<std::vector<HistoryEntry>> removals_;
  bool placed_ = false;  // given its first size
};
