// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/calculator_input_formatter.h"

#include "parser/notation.h"

namespace {

using Action = CalculatorInputFormatter::Action;
using Command = CalculatorInputFormatter::Command;

}  // namespace

bool CalculatorInputFormatter::isSymbol(QChar c) {
  const char32_t u = c.unicode();
  return notation::isDigit(u) || notation::isOperator(u) || u == U'.' ||
         u == U'!';
}

Action CalculatorInputFormatter::forCharacter(QChar c) {
  if (isSymbol(c)) return {Command::Symbol, c};
  if (c == u'=') return {Command::Evaluate, {}};
  return {};
}

Action CalculatorInputFormatter::forKey(int key,
                                        Qt::KeyboardModifiers modifiers,
                                        const QString& text) {
  if (const ButtonKey* button =
          buttonForKeyCode(ButtonKey::Match::KeyCode, key, modifiers))
    return button->action;
  switch (key) {
    case Qt::Key_Enter: return {Command::Evaluate, {}};  // the keypad's
    case Qt::Key_Right:
      // Shift+Right extends a selection in the field; only the plain arrow
      // (also the keypad's) moves the entry on.
      if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier |
                       Qt::AltModifier | Qt::MetaModifier)) {
        return {};
      }
      return {Command::Close, {}};
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Also the keypad's arrows; with a modifier they are no recall.
      if (modifiers & ~Qt::KeypadModifier) return {};
      return {key == Qt::Key_Up ? Command::Older : Command::Newer, {}};
    default: break;
  }
  // The keypad's decimal key enters the decimal point whatever character the
  // layout gives it ("," on a Slovak layout).
  if ((modifiers & Qt::KeypadModifier) &&
      (key == Qt::Key_Period || key == Qt::Key_Comma)) {
    return {Command::Symbol, QChar(u'.')};
  }
  // Shortcuts (Ctrl+C and the like) are the field's, not symbols.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return {};
  }
  if (text.size() != 1) return {};
  return forCharacter(text.front());
}

std::optional<QString> CalculatorInputFormatter::pastedCharacters(
    const QString& text) {
  QString characters;
  characters.reserve(text.size());
  for (const QChar c : text) {
    if (c.isSpace()) continue;
    if (forCharacter(c).command == Command::None) return std::nullopt;
    characters.append(c);
  }
  if (characters.isEmpty()) return std::nullopt;
  return characters;
}
