// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace mlo {

// The engine's one failure: a value that does not exist (a division by zero,
// an even root of a negative number), a text that is not a number, or a value
// too large to write out. The engine turns it into "Math Error".
class GenericFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace mlo
