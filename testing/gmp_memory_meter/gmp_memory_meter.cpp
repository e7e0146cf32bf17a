// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gmp_memory_meter/gmp_memory_meter.h"

#include <gmp.h>

#include <algorithm>
#include <atomic>

namespace gmp_memory_meter {
namespace {

// GMP's hooks are process-wide, so the counts are too; any thread may
// allocate (the window's evaluations run on worker threads).
struct Counts {
  std::atomic<std::size_t> current = 0;
  std::atomic<std::size_t> peak = 0;
  std::atomic<std::size_t> total = 0;
  void* (*allocate)(std::size_t) = nullptr;
  void* (*reallocate)(void*, std::size_t, std::size_t) = nullptr;
  void (*release)(void*, std::size_t) = nullptr;
};

Counts& counts() {
  static Counts instance;
  return instance;
}

// Adds to current and total, then raises peak to the new current with a compare-exchange loop; a
// failed exchange reloads peak, so the loop ends once peak is at least that value.
void grow(std::size_t bytes) {
  Counts& c = counts();
  const std::size_t now = c.current += bytes;
  c.total += bytes;
  std::size_t peak = c.peak;
  while (now > peak && !c.peak.compare_exchange_weak(peak, now)) {
  }
}

void* meteredAllocate(std::size_t bytes) {
  grow(bytes);
  return counts().allocate(bytes);
}

// Counts only growth in total: 100 to 160 bytes subtracts 100, adds 60, adds back 100, for a net
// +60 on current and total; 160 to 100 gives a net -60 and no total.
void* meteredReallocate(void* block, std::size_t oldBytes,
                        std::size_t newBytes) {
  counts().current -= oldBytes;
  grow(newBytes > oldBytes ? newBytes - oldBytes : 0);
  counts().current += std::min(oldBytes, newBytes);
  return counts().reallocate(block, oldBytes, newBytes);
}

void meteredRelease(void* block, std::size_t bytes) {
  counts().current -= bytes;
  counts().release(block, bytes);
}

}  // namespace

// A saved allocate function marks the meter as installed, so a second call cannot wrap the metered
// functions around themselves.
void install() {
  Counts& c = counts();
  if (c.allocate != nullptr) return;
  mp_get_memory_functions(&c.allocate, &c.reallocate, &c.release);
  mp_set_memory_functions(meteredAllocate, meteredReallocate, meteredRelease);
}

std::size_t current() { return counts().current; }
std::size_t peak() { return counts().peak; }
std::size_t allocatedTotal() { return counts().total; }
// Starts a new peak measurement from the bytes held now.
void resetPeak() { counts().peak = counts().current.load(); }

}  // namespace gmp_memory_meter
