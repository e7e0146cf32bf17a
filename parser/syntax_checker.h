// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Whether an evaluation text may be evaluated at all: only the calculator's
// notation, no two operators side by side, every "!" after a whole-number
// operand, and every power and root complete with plain arguments.
bool SyntaxCheck(std::string_view text);
