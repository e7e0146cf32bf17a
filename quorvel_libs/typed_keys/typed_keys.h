// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <Qt>

// What a key press typed, as every part of the calculator reads it.
namespace typed_keys {

// Ctrl, Alt or Meta make a key a shortcut: it types no character, and it is
// neither a symbol nor a button's key. Shift and the keypad do not.
inline constexpr Qt::KeyboardModifiers kShortcutModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

inline bool makesShortcut(Qt::KeyboardModifiers modifiers) {
  return (modifiers & kShortcutModifiers) != 0;
}

// Whether a key press with `modifiers` and `text` typed exactly one visible
// character (a letter outside the basic plane included), not a shortcut.
inline bool typesCharacter(Qt::KeyboardModifiers modifiers,
                           const QString& text) {
  if (makesShortcut(modifiers)) return false;
  const QList<uint> characters = text.toUcs4();
  return characters.size() == 1 && QChar::isPrint(char32_t(characters.front()));
}

}  // namespace typed_keys
