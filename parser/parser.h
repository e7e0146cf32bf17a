// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "math_lib_operations/thread_caches.h"

class PieceSink;  // the engine's own stages, in pieces.h

// The expression engine: evaluation text in, result text out. It keeps no
// state between calls and shares none, so any thread may call it, several at
// once. Only the number library's caches stay with the calling thread (see
// ThreadCaches).
class Parser {
 public:
  // Frees the caches the engine keeps per thread when it goes: a thread that
  // calls the engine and then ends holds one for its whole life.
  using ThreadCaches = mlo::ThreadCaches;

  // How far an evaluation has got: the share of the text already folded,
  // from 0 to 1. The evaluating thread stores it, relaxed; any thread may
  // read it.
  using FoldedShare = std::atomic<float>;

  // A number text; a lone term as it was entered ("007", "2."); "" for the
  // empty text; "Syntax Error" for a text the syntax check refuses; "Math
  // Error" when a value does not exist or is too large to write.
  static std::string Calculate(std::string_view text);

  // The same result, for an evaluation that can be stopped. Once a stop is
  // requested through `stop`, it returns no result (std::nullopt) instead,
  // within the fold step in progress (a single GMP operation at most, such
  // as one factorial, one power or one division of a huge value). A stop
  // requested before the call returns at once. A token that never fires
  // changes no result. When `folded` is given, it follows the share of
  // the text folded, from 0 to 1. (A name of its own, so that
  // &Parser::Calculate stays one function that callers can pass around.)
  static std::optional<std::string> CalculateWithStop(
      std::string_view text, std::stop_token stop,
      FoldedShare* folded = nullptr);

 private:
  friend struct ParserStages;  // lets the tests drive the stage on its own

  // Replaces every power, root and factorial by its value, handing the text
  // on as the scan goes: each value is computed when the scan reaches it.
  // Long runs of characters go on in pieces, so that a requested stop raises
  // mlo::Cancelled between them (CalculateWithStop turns it into no result)
  // and `folded` moves on.
  static void SolveUnaryOps(std::string_view text, PieceSink& out,
                            const std::stop_token& stop = {},
                            FoldedShare* folded = nullptr);
};
