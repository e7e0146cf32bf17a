// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/screen_evaluation.h"

#include <QCursor>
#include <QGuiApplication>

#include <utility>

#include "calculator_screen/model/calculator_screen_state.h"
#include "calculator_screen/widgets/input_gate.h"
#include "calculator_screen/widgets/progress_line.h"

ScreenEvaluation::ScreenEvaluation(CalculatorScreenState& state,
                                   ProgressLine& progress, InputGate& gate,
                                   Apply apply, QObject* parent)
    : QObject(parent),
      state_(state),
      progress_(progress),
      gate_(gate),
      apply_(std::move(apply)) {
  state_.handOutEvaluations();
  busyDelay_.setSingleShot(true);
  busyDelay_.setInterval(kBusyDelayMilliseconds);
  connect(&busyDelay_, &QTimer::timeout, this, &ScreenEvaluation::showBusy);
  progressStep_.setInterval(kProgressStepMilliseconds);
  connect(&progressStep_, &QTimer::timeout, this,
          &ScreenEvaluation::showProgress);
  connect(&runner_, &EvaluationRunner::finished, this,
          &ScreenEvaluation::finish);
}

// The runner, a member, then asks its worker to stop and joins it.
ScreenEvaluation::~ScreenEvaluation() { hideBusy(); }

void ScreenEvaluation::startAsked() {
  const std::optional<QString> text = state_.takeEvaluation();
  if (!text) return;
  runner_.start(*text);
  ready_ = runner_.resultWithin(kQuickResult);
  if (!ready_) {
    busyDelay_.start();
    return;
  }
  // Within `settle` (an input that waited asked for this evaluation), the
  // loop sets the result once this input is done.
  if (!settling_) settle();
}

void ScreenEvaluation::cancel() {
  if (!running()) return;
  runner_.cancel();
  ready_.reset();
  hideBusy();
}

void ScreenEvaluation::finish(const QString& result) {
  ready_ = result;
  if (!settling_) settle();
}

void ScreenEvaluation::settle() {
  settling_ = true;
  while (ready_) {
    const QString result = std::move(*ready_);
    ready_.reset();
    hideBusy();
    apply_([&] { state_.applyResult(result); });
    gate_.release();  // stops at an input that starts an evaluation
  }
  settling_ = false;
}

void ScreenEvaluation::showBusy() {
  if (busyShown_ || !running()) return;
  busyShown_ = true;
  QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
  showProgress();
  progressStep_.start();
}

void ScreenEvaluation::showProgress() {
  // The engine tells how much of the text it has evaluated. While that is
  // nothing yet (one long factorial or power at the start), a moving line
  // says that it works without promising how long.
  const double share = runner_.progress();
  if (share > 0)
    progress_.showProgress(share);
  else
    progress_.showProgress();
}

void ScreenEvaluation::hideBusy() {
  busyDelay_.stop();
  progressStep_.stop();
  if (!busyShown_) return;
  busyShown_ = false;
  QGuiApplication::restoreOverrideCursor();
  progress_.hide();
}
