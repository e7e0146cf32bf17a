// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

#include <iosfwd>
#include <memory>
#include <vector>

#include "calculator_screen/evaluation/evaluation_runner.h"
#include "calculator_screen/evaluation_flow/input_gate.h"
#include "calculator_screen/model/calculator_screen_state.h"
#include "calculator_screen/model/window_keys.h"

class DisplayField;
class ResultView;
class ModalBarrier;
class Announcer;
class ScreenNarrator;
class KeyboardTour;
class ProgressLine;
class ScreenEvaluation;
class QAbstractButton;
class QKeyEvent;
class QWheelEvent;

// The calculator's only screen: the display panel (info button, display
// field, result line), the divider and the five rows of image buttons over
// one CalculatorScreenState. Every button and key runs one model handler;
// the widgets then show the model's display and result texts again.
class CalculatorScreen : public QWidget, private DisplayHooks {
  Q_OBJECT

 public:
  // `log` receives the model's segment line after every display update.
  // `evaluate` is the engine the screen's "=" runs on worker threads: the
  // real one (evaluateCancellable) unless a test hands in another.
  explicit CalculatorScreen(std::ostream& log, QWidget* parent = nullptr);
  CalculatorScreen(std::ostream& log, EvaluationRunner::Evaluate evaluate,
                   QWidget* parent = nullptr);
  ~CalculatorScreen() override;

  // The entry model, read-only. The widgets are found as children: by
  // class, or by object name for the "divider" and the "help" button. The
  // help dialog and its barrier exist from the first opening on.
  const CalculatorScreenState& state() const { return state_; }

  void openHelp();
  // Tells a screen reader `text` through the screen's notification.
  void announce(const QString& text);

  // Digit grouping drawn as space in the display and the result line; off
  // at first. The context menus' "Group Digits" item changes it too.
  void setDigitGrouping(bool on);
  bool digitGrouping() const;

  // Zoom: the display's and the result line's text at a zoom level
  // (settings/zoom_levels.h), 100 % at start. setZoom shows `percent`
  // quietly (a kept setting at start); the slots are the user's, through
  // Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl+wheel: they announce the zoom
  // and emit zoomChanged when it changed.
  int zoomPercent() const { return zoom_; }
  void setZoom(int percent);

  // The history window's door to the history: the entries are the model's
  // (state().history()); a recall is an input like any other and waits in
  // the gate, the other changes act at once.
  void recallHistoryEntry(qint64 id);
  std::optional<HistoryEntry> removeHistoryEntry(qsizetype index);
  std::vector<HistoryEntry> clearHistory();
  void restoreHistory(std::vector<HistoryEntry> entries);
  void loadHistory(std::vector<HistoryEntry> entries);
  void addHistoryHooks(HistoryHooks* hooks) { state_.addHistoryHooks(hooks); }
  void removeHistoryHooks(HistoryHooks* hooks) {
    state_.removeHistoryHooks(hooks);
  }

 public slots:
  void zoomIn();
  void zoomOut();
  void resetZoom();

 signals:
  // The user changed the zoom.
  void zoomChanged(int percent);

  // An input was refused whole (a paste the model cannot type, input that
  // would pass the expression's length cap, a typed character that means
  // nothing, in the screen or in the help). The screen beeps for it.
  void refusedInput();
  // A window-level key (kWindowKeys) or a menu item asked for `action`: a
  // window to open or a change of the view, served by the window's owner.
  void windowAction(WindowAction action);
  // Digit grouping was turned on or off, by setDigitGrouping or the menus.
  void digitGroupingChanged(bool on);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // DisplayHooks: called by the model while a handler runs.
  void scrollDisplayToEnd() override;
  void focusDisplay() override;
  void inputRefused() override;
  // The model's reading of a typed ",", from the screen's locale.
  void followLocale();

  template <typename Handler>
  auto run(Handler&& handler);
  // A button's command, or its key's.
  void press(const Action& action);
  void refresh();
  // A key for the screen (from the display or, through the keyboard tour,
  // from a button or the result line); true when it meant something. It
  // passes the input gate; `applyKey` is its effect.
  bool keyPressed(const QKeyEvent& event);
  bool applyKey(const QKeyEvent& event, const ButtonKey* button);
  // A key of the window key table acts at once: the zoom keys here, and
  // every one emits its action (MyApp opens the windows); true when it was
  // one.
  bool windowKey(const QKeyEvent& event);
  void showHelp();
  // A key of the window while nothing has the focus: Tab enters the
  // display, Up and Down recall, a window-level key acts, a typed character
  // rings the bell; true when it was taken.
  bool keyWithoutFocus(const QKeyEvent& key);
  // Ctrl+C with nothing selected in the display (or with the focus
  // elsewhere): the result line's selection, or else its whole text; a
  // screen reader hears "Copied".
  void copyResult() const;
  // The result line's selection, or else its whole text, to the clipboard;
  // false when there was nothing to copy.
  bool copyResultText() const;
  // Page Up/Down and Ctrl+Home/End move the result line; true if one did.
  bool scrollResult(const QKeyEvent& event);
  // The zoom keys and Ctrl+wheel over the display or the result line; true
  // when the input was one.
  bool zoomWheel(const QWheelEvent& event);
  void zoomByUser(int percent);

  QWidget* buildContent();
  QWidget* buildButtonRow(int row);

  CalculatorScreenState state_;
  InputGate gate_;                  // every input passes here (see InputGate)
  quint64 shownResultChanges_ = 0;  // the model's resultChanges() shown last
  bool scrollPending_ = false;

  DisplayField* display_ = nullptr;
  ResultView* result_ = nullptr;
  Announcer* announcer_ = nullptr;
  QWidget* content_ = nullptr;
  ModalBarrier* helpBarrier_ = nullptr;     // made on the first opening
  ProgressLine* progress_ = nullptr;        // over the divider
  ScreenEvaluation* evaluation_ = nullptr;  // "=" off the window's thread
  QPointer<QWidget> tabWatched_;  // the window whose Tab key enters the field

  std::unique_ptr<ScreenNarrator> narrator_;   // what a screen reader hears
  std::vector<QAbstractButton*> tourButtons_;  // in reading order
  KeyboardTour* tour_ = nullptr;

  int zoom_ = 100;       // percent
  int wheelTurned_ = 0;  // eighths of a degree towards the next wheel zoom
};
