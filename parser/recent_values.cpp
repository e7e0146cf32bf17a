// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parser/recent_values.h"

namespace {

// Copying a value costs far less than computing it once it is this large.
constexpr std::size_t kHeavyBits = 4096;
constexpr std::size_t kLongestSource = 64;

}  // namespace

bool RecentValues::worthKeeping(std::string_view source,
                                const mpq_class& value) {
  return source.size() <= kLongestSource &&
         mpz_sizeinbase(value.get_num_mpz_t(), 2) +
                 mpz_sizeinbase(value.get_den_mpz_t(), 2) >=
             kHeavyBits;
}

const mpq_class* RecentValues::find(std::string_view source) const {
  for (const Slot& slot : slots_) {
    if (!slot.source.empty() && slot.source == source) return &slot.value;
  }
  return nullptr;
}

void RecentValues::keep(std::string_view source, const mpq_class& value) {
  Slot& slot = slots_[next_];
  slot.source = source;
  slot.value = value;
  next_ = (next_ + 1) % kSlots;
}
