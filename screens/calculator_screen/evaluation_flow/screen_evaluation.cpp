// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/evaluation_flow/screen_evaluation.h"

#include <utility>

#include "calculator_screen/evaluation_flow/input_gate.h"
#include "calculator_screen/model/calculator_screen_state.h"

ScreenEvaluation::ScreenEvaluation(CalculatorScreenState& state,
                                   ProgressLine& progress, InputGate& gate,
                                   Apply apply,
                                   EvaluationRunner::Evaluate evaluate,
                                   QObject* parent)
    : QObject(parent),
      state_(state),
      gate_(gate),
      apply_(std::move(apply)),
      runner_(std::move(evaluate), this),
      busy_(progress, [this] { return runner_.progress(); }) {
  state_.handOutEvaluations();
  connect(&runner_, &EvaluationRunner::finished, this,
          &ScreenEvaluation::finish);
  connect(&busy_, &BusyIndication::shown, this,
          &ScreenEvaluation::progressShown);
}

void ScreenEvaluation::startAsked() {
  const std::optional<QString> text = state_.takeEvaluation();
  if (!text) return;
  runner_.start(*text);
  // Blocks the window's thread up to kQuickResult; with no result by then, the runner's `finished`
  // signal brings it later, and the busy indication starts its delay.
  ready_ = runner_.resultWithin(kQuickResult);
  if (!ready_) {
    busy_.start();
    return;
  }
  // Within `settle` (an input that waited asked for this evaluation), the
  // loop sets the result once this input is done.
  if (!settling_) settle();
}

void ScreenEvaluation::cancel() {
  // `running()` also counts a result held in `ready_`, so a cancel before `settle` sets it drops
  // that result too.
  if (!running()) return;
  runner_.cancel();
  ready_.reset();
  busy_.stop();
  emit cancelled();
}

void ScreenEvaluation::finish(const QString& result) {
  ready_ = result;
  // When `settle` already runs, storing in `ready_` is enough: its loop sets this result on its
  // next pass.
  if (!settling_) settle();
}

void ScreenEvaluation::settle() {
  // The flag makes `startAsked` and `finish`, reached from inputs released below, leave their
  // result to this loop instead of nesting a second `settle`.
  settling_ = true;
  while (ready_) {
    // Moved out and reset before the model changes, so a quick evaluation started by a released
    // input can store its own result for the next pass.
    const QString result = std::move(*ready_);
    ready_.reset();
    busy_.stop();
    apply_([&] { state_.applyResult(result); });
    gate_.release();  // stops at an input that starts an evaluation
  }
  settling_ = false;
}
