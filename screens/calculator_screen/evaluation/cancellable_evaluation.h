// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

// The window's one call into the engine, made on a worker thread: the
// evaluation text in, the result text out, or nothing when `stop` was
// requested before the result was ready (a cancelled evaluation sets no
// result). `done` follows the share of the text evaluated, from 0 to 1, for
// any thread to read. Pure like the engine: it shares no other state.
std::optional<std::string> evaluateCancellable(std::string_view text,
                                               std::stop_token stop,
                                               std::atomic<float>& done);
