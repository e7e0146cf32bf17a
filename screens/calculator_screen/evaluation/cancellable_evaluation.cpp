// SPDX-FileCopyrightText: 2026 Quorvel Calculator contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/evaluation/cancellable_evaluation.h"

#include "parser/parser.h"

std::optional<std::string> evaluateCancellable(std::string_view text,
                                               std::stop_token stop) {
  // The engine does not take the token yet, so it is checked only before and
  // after: a cancelled evaluation runs to its end on its worker, and its
  // result is dropped here. The window stays live meanwhile, but closing it
  // waits for the engine.
  if (stop.stop_requested()) return std::nullopt;
  std::string result = Parser::Calculate(text);
  if (stop.stop_requested()) return std::nullopt;
  return result;
}
