// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The last few heavy values of one evaluation, by the text that gave them
// ("pow(10;999999)", "200000!"), so that a text repeating a heavy power, root
// or factorial computes it once. Holds at most kSlots values, each within the
// digit bound.
class RecentValues {
 public:
  // Worth keeping: a short source text whose value is large.
  static bool worthKeeping(std::string_view source, const mpq_class& value);

  // The value of `source` when it is kept.
  const mpq_class* find(std::string_view source) const;
  void keep(std::string_view source, const mpq_class& value);

 private:
  static constexpr std::size_t kSlots = 4;
  struct Slot {
    std::string source;
    mpq_class value;
  };
  std::array<Slot, kSlots> slots_;
  std::size_t next_ = 0;
};
