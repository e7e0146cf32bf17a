// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <string>

#include "math_lib_operations/number_text.h"

// Values in the tables are written as number texts and compared as texts, so
// a failure shows both sides readably.
inline mpq_class num(const std::string& text) { return mlo::parseNumber(text); }
inline std::string text(const mpq_class& value) {
  return mlo::toNumberText(value);
}
