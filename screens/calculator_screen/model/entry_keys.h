// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include "calculator_screen/model/expression_history.h"

// An entry as the keys that enter it: the symbols as typed, "^" for each
// press of the power button and "@" for each press of the root button. A
// root's degree comes before its radicand, as the keys enter them: "@3@8@"
// is the cube root of 8, "@@9@" the square root of 9, "2^10^" a closed
// power. A paste of this text, or typing it, makes the same expression.
namespace entry_keys {

// The power and the root button's characters.
inline constexpr QChar kPower = u'^';
inline constexpr QChar kRoot = u'@';

QString of(const HistoryEntry& entry);

// The entry that typing `keys` on a fresh calculator and pressing "=" would
// keep (with no result and no id): none when a key would be refused, when
// the text is longer than the calculator takes, or when it is not in the
// form `of` writes.
std::optional<HistoryEntry> toEntry(QStringView keys);

}  // namespace entry_keys
