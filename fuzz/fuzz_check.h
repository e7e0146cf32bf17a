// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

// How a fuzz target reports a broken rule: the rule and what broke it on
// standard error, then an abort, which libFuzzer records as a crash (with
// the input that caused it) and the replay test as a failure.
namespace fuzz {

[[noreturn]] inline void fail(std::string_view rule, std::string_view detail) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n  %.*s\n",
               static_cast<int>(rule.size()), rule.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// `detail` is a text, or a function that makes one: it is only made when the
// rule is broken, so that checks cost nothing more on the many runs where it
// holds.
template <typename Detail = std::string_view>
void check(bool holds, std::string_view rule, const Detail& detail = {}) {
  if (holds) return;
  if constexpr (std::is_invocable_v<Detail>) {
    fail(rule, std::string(detail()));
  } else {
    fail(rule, std::string_view(detail));
  }
}

}  // namespace fuzz
