// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

#include "calculator_screen/evaluation/evaluation_runner.h"

class CalculatorScreenState;
class ProgressLine;

// The screen's evaluations, off the window's thread, so that the window
// repaints, resizes and answers while the engine works.
//
// After every model handler the screen calls `startAsked`: the text "=" asked
// for (the model hands it out instead of evaluating) goes to a worker. While
// it runs, every input (button, key, paste, help) waits here and is applied in
// order once the result is set: what the system used to queue while the
// window waited for the engine, with the same segment lines and the same end
// state. Escape or C is the exception: the screen calls `cancel`, which asks
// the worker to stop, drops the waiting inputs and sets no result; then C's
// own effect follows.
//
// An evaluation that has not answered after 150 ms shows that the window is
// working: a busy cursor and the progress line over the divider. A faster
// one shows nothing at all.
class ScreenEvaluation : public QObject {
  Q_OBJECT

 public:
  // Runs a model change and shows the model's texts again (the screen's
  // `run`, which also calls `startAsked`).
  using Apply = std::function<void(const std::function<void()>&)>;

  static constexpr int kBusyDelayMilliseconds = 150;
  // How often the progress line follows the evaluation while it shows.
  static constexpr int kProgressStepMilliseconds = 100;
  // How long the window's thread waits for a result before it goes back to
  // the event loop: far below a frame, and enough for the common evaluation
  // of microseconds, whose result is then set within its own input as
  // before.
  static constexpr std::chrono::microseconds kQuickResult{2000};

  ScreenEvaluation(CalculatorScreenState& state, ProgressLine& progress,
                   Apply apply, QObject* parent = nullptr);
  ~ScreenEvaluation() override;

  // An evaluation runs: inputs wait.
  bool running() const { return runner_.running(); }
  // The window shows that it works (cursor and progress line).
  bool busyShown() const { return busyShown_; }
  EvaluationRunner& runner() { return runner_; }

  // Runs `input` now, or, while an evaluation runs, once it has finished,
  // after the inputs already waiting.
  void submit(std::function<void()> input);
  // Hands the text the last handler's "=" asked for to a worker.
  void startAsked();
  // Escape or C: stops the running evaluation and drops the waiting inputs.
  // Nothing when none runs.
  void cancel();

 private:
  void finish(const QString& result);
  void showBusy();
  void hideBusy();
  void showProgress();

  CalculatorScreenState& state_;
  ProgressLine& progress_;
  Apply apply_;
  EvaluationRunner runner_;
  std::deque<std::function<void()>> waiting_;
  QTimer busyDelay_;
  QTimer progressStep_;  // runs while the busy indication shows
  bool busyShown_ = false;
};
