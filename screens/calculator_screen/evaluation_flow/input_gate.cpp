// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/evaluation_flow/input_gate.h"

#include <utility>

InputGate::InputGate(Evaluation evaluation)
    : evaluation_(std::move(evaluation)) {}

void InputGate::pass(Command command, Input input, Input later) {
  if (evaluation_.running()) {
    if (command != Command::Clear) {
      // While one runs, any input but Clear is queued and nothing runs now; a given `later`
      // replaces `input`, so a key is delivered again to whatever has the focus by then.
      waiting_.push_back(later ? std::move(later) : std::move(input));
      return;
    }
    // Clear cancels and empties the queue before it runs, so no input queued for the stopped
    // result runs after the clear.
    evaluation_.cancel();
    waiting_.clear();
  }
  input();
}

void InputGate::release() {
  // Running is checked again before each input, so one that starts an evaluation stops the loop.
  while (!evaluation_.running() && !waiting_.empty()) {
    const Input input = std::move(waiting_.front());
    waiting_.pop_front();
    input();
  }
}
