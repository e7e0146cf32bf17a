// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace mlo {

// MPFR keeps caches per thread: the constants it has computed (log 2, pi and
// the like, used by logarithms, exponentials and powers) and a pool of GMP
// integers for its own work. They stay allocated until the thread frees
// them; a thread that ends without doing so leaves them behind for good.
// A thread that lives as long as the program needs no care.
//
// Frees the calling thread's caches; the next MPFR call rebuilds what it
// needs.
void freeThreadCaches();

// Frees the caches of the thread it lives on when it goes: the first object
// of a thread that evaluates and then ends.
class ThreadCaches {
 public:
  ThreadCaches() = default;
  ~ThreadCaches() { freeThreadCaches(); }
  ThreadCaches(const ThreadCaches&) = delete;
  ThreadCaches& operator=(const ThreadCaches&) = delete;
};

}  // namespace mlo
