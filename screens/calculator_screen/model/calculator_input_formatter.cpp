// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/calculator_input_formatter.h"

#include <QList>

#include "parser/notation.h"
#include "typed_keys/typed_keys.h"

namespace {

using Action = CalculatorInputFormatter::Action;
using Command = CalculatorInputFormatter::Command;

}  // namespace

bool CalculatorInputFormatter::isSymbol(QChar c) {
  const char32_t u = c.unicode();
  return notation::isDigit(u) || notation::isOperator(u) || u == U'.' ||
         u == U'!';
}

Action CalculatorInputFormatter::forCharacter(QChar c, DecimalComma comma) {
  if (isSymbol(c)) return {Command::Symbol, c};
  if (c == u'=') return {Command::Evaluate, {}};
  if (c == u',' && comma == DecimalComma::IsDecimalPoint)
    return {Command::Symbol, QChar(u'.')};
  return {};
}

Action CalculatorInputFormatter::forKey(int key,
                                        Qt::KeyboardModifiers modifiers,
                                        const QString& text,
                                        DecimalComma comma) {
  if (const ButtonKey* button =
          buttonForKeyCode(ButtonKey::Match::KeyCode, key, modifiers))
    return button->action;
  switch (key) {
    case Qt::Key_Enter: return {Command::Evaluate, {}};  // the keypad's
    case Qt::Key_Right:
      // Shift+Right extends a selection in the field; only the plain arrow
      // (also the keypad's) moves the entry on.
      if ((modifiers & Qt::ShiftModifier) ||
          typed_keys::makesShortcut(modifiers))
        return {};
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
  if (typed_keys::makesShortcut(modifiers)) return {};
  if (text.size() != 1) return {};
  return forCharacter(text.front(), comma);
}

bool CalculatorInputFormatter::typesRefusedCharacter(
    int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  return typed_keys::typesCharacter(modifiers, text) &&
         !buttonForKeyCode(ButtonKey::Match::PlainKeyCode, key, modifiers);
}

Action CalculatorInputFormatter::forPastedCharacter(QChar c,
                                                    DecimalComma comma) {
  // Every sign of a document is a character of the Basic Multilingual Plane.
  const QChar read(
      static_cast<char16_t>(notation::fromDocumentSign(c.unicode())));
  if (const Action typed = forCharacter(read, comma);
      typed.command != Command::None)
    return typed;
  // The power and root buttons' keys are the characters they are named by.
  for (const Action button :
       {Action{Command::Power, {}}, Action{Command::Root, {}}})
    if (read.unicode() == buttonKey(button).key) return button;
  return {};
}

std::optional<QString> CalculatorInputFormatter::pastedCharacters(
    const QString& text, DecimalComma comma) {
  QString characters;
  characters.reserve(text.size());
  for (const QChar c : text) {
    if (notation::isBlank(c.unicode())) continue;
    const Action action = forPastedCharacter(c, comma);
    switch (action.command) {
      case Command::None: return std::nullopt;
      case Command::Symbol: characters.append(action.symbol); break;
      case Command::Evaluate: characters.append(u'='); break;
      default: characters.append(QChar(buttonKey(action).key)); break;
    }
  }
  if (characters.isEmpty()) return std::nullopt;
  return characters;
}
