// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace expression_length {

// The longest evaluation text the screen holds: room for two operands of
// the engine's largest (1,000,000-digit) values and much more besides,
// while a keystroke and a segment line stay cheap. A symbol, an answer, a
// power or root press or a paste that would pass it is refused whole.
inline constexpr qsizetype kMax = 4'000'000;

}  // namespace expression_length
