// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>
#include <Qt>

#include <optional>

#include "calculator_screen/model/button_keys.h"

// What a typed or pasted "," means. Where the desktop writes decimals with a
// comma, it is the decimal point; elsewhere it is refused like any character
// without a button. The notation keeps "." in every case.
enum class DecimalComma : bool { Refused, IsDecimalPoint };

// Decides what a key press or a typed character means to the calculator.
// Typed characters are never edited into the display field: a symbol is
// entered the way its button enters it, everything else is refused.
class CalculatorInputFormatter {
 public:
  // The vocabulary of the button table (button_keys.h).
  using Command = ::Command;
  using Action = ::Action;

  // The characters that have a button: "0"-"9", ".", "+", "-", "*", "/",
  // "%" and "!".
  static bool isSymbol(QChar c);

  // What a typed (or pasted) character does: a symbol is entered, "="
  // evaluates, a "," enters the decimal point when `comma` says so,
  // anything else is refused (Command::None).
  static Action forCharacter(QChar c,
                             DecimalComma comma = DecimalComma::Refused);

  // What a key press or auto-repeat does to the entry model, from its key
  // code, its modifiers and the text the keyboard layout produced for it.
  // The keys the screen serves (ButtonKey::Match::PlainKeyCode) mean
  // nothing here.
  static Action forKey(int key, Qt::KeyboardModifiers modifiers,
                       const QString& text,
                       DecimalComma comma = DecimalComma::Refused);

  // Whether a key press that means nothing (forKey gave Command::None)
  // typed a visible character that is lost: a letter, a bracket, a space, a
  // "," where it is no decimal point. Shortcuts (Ctrl, Alt or Meta), the
  // keys the screen serves ("^", "@", "A") and keys that type nothing
  // printable (arrows, Tab, F-keys) are not.
  static bool typesRefusedCharacter(int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text);

  // What a pasted character does: what typing it does (forCharacter), with
  // the signs of documents read as their operators ("×" and "·" multiply,
  // "÷" and "∶" divide, "−" is the minus, notation::fromDocumentSign), and
  // the keys of the power and root buttons ("^" and "@") pressing their
  // buttons, so that a paste takes an expression in the form the keys
  // enter it. Blanks mean nothing here: the paste skips them.
  static Action forPastedCharacter(QChar c,
                                   DecimalComma comma = DecimalComma::Refused);

  // The characters a paste enters, in order, when every character of `text`
  // can be pasted (white space is skipped, a sign of a document becomes its
  // operator, a decimal comma becomes "."): the symbols, "=", and "^" and
  // "@" for the power and root buttons. Nothing when any character cannot,
  // or when nothing but white space is left.
  static std::optional<QString> pastedCharacters(
      const QString& text, DecimalComma comma = DecimalComma::Refused);
};
