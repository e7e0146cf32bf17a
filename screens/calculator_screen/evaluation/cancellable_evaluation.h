// SPDX-FileCopyrightText: 2026 Quorvel Calculator contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

// The window's one call into the engine, made on a worker thread: the
// evaluation text in, the result text out, or nothing when `stop` was
// requested before the result was ready (a cancelled evaluation sets no
// result). Pure like the engine: it shares no state with anything.
std::optional<std::string> evaluateCancellable(std::string_view text,
                                               std::stop_token stop);
