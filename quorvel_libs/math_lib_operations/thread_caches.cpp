// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math_lib_operations/thread_caches.h"

#include <mpfr.h>

namespace mlo {

void freeThreadCaches() {
  // The local caches only: those MPFR shares between threads (none in a
  // build with thread-local caches, as Debian's) belong to every thread.
  mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
}

}  // namespace mlo
