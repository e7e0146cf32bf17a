// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

#include "calculator_screen/evaluation/evaluation_runner.h"
#include "calculator_screen/evaluation_flow/busy_indication.h"

class CalculatorScreenState;
class InputGate;
class ProgressLine;

// The screen's evaluations, off the window's thread, so that the window
// repaints, resizes and answers while the engine works.
//
// After every model handler the screen calls `startAsked`: the text "=" asked
// for (the model hands it out instead of evaluating) goes to a worker. While
// it runs, the screen's InputGate holds the inputs back; once the result is
// set, the gate lets them follow in order. Escape or C has the gate call
// `cancel`, which asks the worker to stop and sets no result.
//
// The window's thread waits up to kQuickResult for each result. One loop,
// `settle`, sets the results and lets the waiting inputs follow; a quick
// result that one of those inputs brings is left to that same loop, so no
// call nests inside itself.
//
// An evaluation that has not answered within kQuickResult starts the busy
// indication (BusyIndication), which shows after 150 ms. The runner is this
// object's child: tests find it, and can give it another evaluation.
class ScreenEvaluation : public QObject {
  Q_OBJECT

 public:
  // Runs a model change and shows the model's texts again (the screen's
  // `run`, which also calls `startAsked`).
  using Apply = std::function<void(const std::function<void()>&)>;

  // How long in all the window's thread waits for a result before it goes
  // back to the event loop: far below a frame, and enough for the common
  // evaluation of microseconds, whose result is then set within its own
  // input as before.
  static constexpr std::chrono::microseconds kQuickResult{2000};

  // `gate` is told when a result is set; `evaluate` runs on the workers.
  ScreenEvaluation(CalculatorScreenState& state, ProgressLine& progress,
                   InputGate& gate, Apply apply,
                   EvaluationRunner::Evaluate evaluate,
                   QObject* parent = nullptr);

  // An evaluation runs, or its result is not set yet: inputs wait.
  bool running() const { return runner_.running() || ready_.has_value(); }

  // Hands the text the last handler's "=" asked for to a worker.
  void startAsked();
  // Escape or C: stops the running evaluation and says so (`cancelled`).
  // Nothing when none runs.
  void cancel();

 signals:
  // An evaluation was stopped before its result was set.
  void cancelled();
  // The busy indication appeared for the running evaluation.
  void progressShown();

 private:
  // The result, through the event loop.
  void finish(const QString& result);
  // Sets the results that are ready, each followed by the inputs that
  // waited for it, until none is ready.
  void settle();

  CalculatorScreenState& state_;
  InputGate& gate_;
  Apply apply_;
  // Destroyed in reverse: the indication hides, then the runner asks its
  // worker to stop and joins it.
  EvaluationRunner runner_;
  BusyIndication busy_;
  std::optional<QString> ready_;  // a result not set yet
  bool settling_ = false;         // `settle` runs
};
