// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/evaluation/cancellable_evaluation.h"

#include <utility>

#include "parser/parser.h"

std::optional<std::string> evaluateCancellable(std::string_view text,
                                               std::stop_token stop,
                                               std::atomic<float>& done) {
  // The engine notices a stop within the step of its fold in progress (one
  // GMP operation at most) and then returns no result.
  return Parser::CalculateWithStop(text, std::move(stop), &done);
}
