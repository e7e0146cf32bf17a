// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <iosfwd>

#include "calculator_screen/evaluation/evaluation_runner.h"
#include "settings/view_settings.h"

class CalculatorScreen;
class ShortcutsWindow;
class HistoryWindow;
class HistoryKeeping;

// The window's size: 600 by 800 at start, no smaller than 600 by 600, no
// maximum. Asked for before the window is shown.
void requestWindowSize(QWidget& window);

// The application's root: the one window, whose only screen is the
// calculator. It owns the view settings (ViewSettings::standardFilePath()),
// shows the screen at the kept zoom and keeps what the user changes, and it
// opens the keyboard shortcuts window and the history window when the
// screen asks for them. It keeps the history in its file while the user
// wants it kept (HistoryKeeping).
class MyApp : public QWidget {
  Q_OBJECT

 public:
  // `log` receives the screen's segment lines (std::cout in the program).
  explicit MyApp(std::ostream& log, QWidget* parent = nullptr);
  // With another engine behind "=" than the real one (tests).
  MyApp(std::ostream& log, EvaluationRunner::Evaluate evaluate,
        QWidget* parent = nullptr);
  ~MyApp() override;

  CalculatorScreen* screen() const { return screen_; }
  const ViewSettings& viewSettings() const { return viewSettings_; }
  // The keyboard shortcuts window, made when first opened; null before.
  ShortcutsWindow* shortcutsWindow() const { return shortcuts_; }
  // The history window, made when it is first asked for (Ctrl+H, the
  // menus' "History").
  HistoryWindow& historyWindow();

 private:
  void openShortcuts();

  ViewSettings viewSettings_;
  CalculatorScreen* screen_;
  ShortcutsWindow* shortcuts_ = nullptr;
  EvaluationRunner::Evaluate evaluate_;  // also the history window's
  HistoryWindow* history_ = nullptr;
  HistoryKeeping* keeping_ = nullptr;  // the kept history, a child
};
