// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "calculator_screen/model/entry_modes.h"
#include "calculator_screen/model/expression_history.h"

// What a screen reader hears for Up and Down: the recalled expression's
// place and its spoken form ("Recalled, 2 of 5, 7 times 6 plus 1"), the
// draft coming back, or the end of the history. Words only.
namespace recall_speech {

// `drawn` and `mode` are the display's text and entry mode after `step`.
QString announcement(const ExpressionHistory::Step& step, const QString& drawn,
                     EntryMode mode);

}  // namespace recall_speech
