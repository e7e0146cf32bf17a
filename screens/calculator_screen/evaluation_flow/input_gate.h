// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <functional>

#include "calculator_screen/model/button_keys.h"

// The one door of the screen's input while an evaluation may be running:
// every button click, key, paste, the help button, and what the display and
// the result line do with their selection (the mouse, Select All, the result
// line's caret keys, the menus' Copy) pass here. Only Tab, which moves the
// focus, and opening a context menu act at once. The rule, written nowhere
// else:
// - with no evaluation running, an input takes effect at once;
// - C and Escape (the Clear command) cancel the running evaluation, drop the
//   inputs that wait for it, and then take effect;
// - every other input waits for the result, and is applied after it, in
//   order, as if it had come after the result.
class InputGate {
 public:
  using Input = std::function<void()>;

  // How the gate sees the evaluation: whether one runs whose result the
  // input must wait for, and how to stop it.
  struct Evaluation {
    std::function<bool()> running;
    std::function<void()> cancel;
  };

  explicit InputGate(Evaluation evaluation);

  // `command` is what the input's button or key runs; Command::None for
  // anything else (a key no button has, a paste, Copy). `input` takes effect
  // now, or after the result; when it waits, `later` (if given) runs in its
  // place: a key is delivered again, to whatever has the focus by then.
  void pass(Command command, Input input, Input later = {});

  // The evaluation has set its result: the waiting inputs take effect in
  // order until one of them starts the next evaluation; the rest wait for
  // that one.
  void release();

 private:
  Evaluation evaluation_;
  std::deque<Input> waiting_;
};
