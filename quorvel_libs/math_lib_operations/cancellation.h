// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <stop_token>

namespace mlo {

// Raised out of an evaluation whose stop was requested. It is no failure:
// it derives from no failure type, so nothing that maps failures to "Math
// Error" catches it, and it carries no result.
class Cancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "evaluation cancelled"; }
};

// Raises Cancelled once a stop is requested through `stop`. A token with no
// stop source never fires; checking costs one atomic load.
inline void stopIfRequested(const std::stop_token& stop) {
  if (stop.stop_requested()) throw Cancelled();
}

}  // namespace mlo
