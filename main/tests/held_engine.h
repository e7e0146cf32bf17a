// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "calculator_screen/evaluation/cancellable_evaluation.h"
#include "calculator_screen/evaluation/evaluation_runner.h"

// The engine held back, for a test that needs an evaluation to be running
// for sure: open at first, so the window's first evaluations run as usual;
// `hold` keeps the next ones back until `open` is set again or their token
// asks them to stop. While held, an evaluation reports `done` as its share
// of the work.
struct HeldEngine {
  std::atomic<bool> open = true;
  std::atomic<bool> entered = false;  // a held evaluation has begun
  std::atomic<bool> sawStop = false;  // it was asked to stop while held
  std::atomic<bool> ended = false;    // it has returned
  std::atomic<float> done = 0;

  void hold() {
    open = false;
    entered = false;
    sawStop = false;
    ended = false;
  }

  // The engine behind the hold, for TestWindow.
  static EvaluationRunner::Evaluate evaluate(std::shared_ptr<HeldEngine> held) {
    return
        [held](std::string_view text, std::stop_token stop,
               EvaluationRunner::Share& share) -> std::optional<std::string> {
          held->entered = true;
          while (!held->open) {
            share = held->done.load();
            if (stop.stop_requested()) {
              held->sawStop = true;
              held->ended = true;
              return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
          std::optional<std::string> result =
              evaluateCancellable(text, stop, share);
          held->ended = true;
          return result;
        };
  }
};
