// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/calculator_input_formatter.h"

#include <gtest/gtest.h>

#include <ios>

#include "parser/notation.h"

namespace {

using Action = CalculatorInputFormatter::Action;
using Command = CalculatorInputFormatter::Command;

// Wraps a character as a Symbol action, the form `forCharacter`, `forKey` and `forPastedCharacter`
// return for anything that has a button.
Action symbol(char16_t c) { return {Command::Symbol, QChar(c)}; }
// A default-built Action is the "nothing" answer for an unmapped character or key; the tests
// compare against it by equality.
const Action kNone{};
// Evaluate carries no character, so its character part is left empty.
const Action kEvaluate{Command::Evaluate, {}};

TEST(CalculatorInputFormatter,
     TypedCharactersAreSymbolsOnlyWhenTheyHaveAButton) {
  const QString symbols = QStringLiteral("0123456789.+-*/%!");
  for (const QChar c : symbols) {
    // The streamed code point names the failing character in the message, since some of them don't
    // print.
    EXPECT_TRUE(CalculatorInputFormatter::isSymbol(c)) << int(c.unicode());
    EXPECT_EQ(CalculatorInputFormatter::forCharacter(c), symbol(c.unicode()));
  }
  // '^', '√', 'x' and the other characters here are not symbols, even where the calculator has a
  // button or key of that meaning.
  const QString others = QString::fromUtf8("#a ,()^;=√²xE\t");
  for (const QChar c : others) {
    EXPECT_FALSE(CalculatorInputFormatter::isSymbol(c)) << int(c.unicode());
  }
  // '=' is not a symbol by `isSymbol`, yet as a typed character it still means Evaluate.
  EXPECT_EQ(CalculatorInputFormatter::forCharacter(u'='), kEvaluate);
  // Without a DecimalComma argument the comma maps to nothing.
  EXPECT_EQ(CalculatorInputFormatter::forCharacter(u','), kNone);
  EXPECT_EQ(CalculatorInputFormatter::forCharacter(u'#'), kNone);
}

TEST(CalculatorInputFormatter, DecimalCommaIsThePointWhereTheLocaleSaysSo) {
  constexpr DecimalComma comma = DecimalComma::IsDecimalPoint;
  // With IsDecimalPoint a ',' comes back as the '.' symbol, so the rest of the model only ever
  // sees the point.
  EXPECT_EQ(CalculatorInputFormatter::forCharacter(u',', comma), symbol(u'.'));
  EXPECT_EQ(CalculatorInputFormatter::forKey(Qt::Key_Comma, Qt::NoModifier,
                                             QStringLiteral(","), comma),
            symbol(u'.'));
  // The same comma key without the setting gives nothing, so `forKey` defaults to the point-only
  // reading.
  EXPECT_EQ(CalculatorInputFormatter::forKey(Qt::Key_Comma, Qt::NoModifier,
                                             QStringLiteral(",")),
            kNone);
  // The other characters mean what they always mean.
  for (const QChar c : QStringLiteral("0123456789.+-*/%!=#a;"))
    EXPECT_EQ(CalculatorInputFormatter::forCharacter(c, comma),
              CalculatorInputFormatter::forCharacter(c))
        << int(c.unicode());
  // Each blank is dropped and each ',' becomes '.', while '=' stays: " 1,5 + 2,=3" turns into
  // "1.5+2.=3".
  EXPECT_EQ(CalculatorInputFormatter::pastedCharacters(
                QStringLiteral(" 1,5 + 2,=3"), comma),
            QStringLiteral("1.5+2.=3"));
  // Without the setting one unmapped character refuses the whole paste, with nullopt rather than a
  // partial text.
  EXPECT_EQ(CalculatorInputFormatter::pastedCharacters(QStringLiteral("1,5")),
            std::nullopt);
}

// A paste drops the blanks of the notation (parser/notation.h), calc-eval's
// rule too: exactly the characters Qt calls spaces, in every plane.
TEST(CalculatorInputFormatter, PastedBlanksAreExactlyQtsSpaces) {
  // Every code point from 0 to 0x10FFFF is checked, surrogates included; ASSERT stops at the first
  // mismatch so a broken table reports one line, in hex.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    ASSERT_EQ(notation::isBlank(c), QChar::isSpace(c))
        << std::hex << static_cast<unsigned>(c);
  }
  // No-break, ideographic, thin and line-separator spaces between symbols.
  EXPECT_EQ(CalculatorInputFormatter::pastedCharacters(
                QString::fromUtf8("1\u00A0+\u30002\u2009*\u20283\u0085")),
            QStringLiteral("1+2*3"));
  // A zero-width space is no blank: it has no button, so the paste is
  // refused.
  EXPECT_EQ(CalculatorInputFormatter::pastedCharacters(
                QString::fromUtf8("1\u200B+2")),
            std::nullopt);
}

// A paste reads the signs of documents as their operators and the power
// and root keys as their buttons; typing leaves "^" and "@" to the screen,
// which presses those buttons by their key codes.
TEST(CalculatorInputFormatter, PastedCharactersReadSignsAndFunctionKeys) {
  struct Case {
    char16_t pasted;
    Action action;
  };
  // Each case gives one pasted character and the action it must map to; the document signs map
  // onto the operator symbols, and look-alikes such as the dot operator or en dash map to nothing.
  const Case cases[] = {
      {u'\u00D7', symbol(u'*')},  // multiplication sign
      {u'\u00B7', symbol(u'*')},  // middle dot
      {u'\u00F7', symbol(u'/')},  // division sign
      {u'\u2236', symbol(u'/')},  // ratio
      {u'\u2212', symbol(u'-')},  // minus sign
      {u'^', {Command::Power, {}}},
      {u'@', {Command::Root, {}}},
      {u'=', kEvaluate},
      {u'7', symbol(u'7')},
      {u'x', kNone},
      {u'\u22C5', kNone},  // dot operator
      {u'\u2013', kNone},  // en dash
      {u'\u2044', kNone},  // fraction slash
      {u'\u02C6', kNone},  // modifier circumflex
      {u'A', kNone},       // the answer's key is no paste
      {u',', kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pasted));
    EXPECT_EQ(CalculatorInputFormatter::forPastedCharacter(QChar(c.pasted)),
              c.action);
    // Only the power and root cases get these extra checks, as they are the characters that
    // pasting accepts and typing does not.
    if (c.action.command == Command::Power ||
        c.action.command == Command::Root) {
      // Typed, '^' and '@' are left to the screen, so `forCharacter` gives nothing for them.
      EXPECT_EQ(CalculatorInputFormatter::forCharacter(QChar(c.pasted)), kNone);
      // The key of the button behind the action is the very character pasted, so a paste and the
      // screen's key press land on the same button.
      EXPECT_EQ(buttonKey(c.action).key, c.pasted);
    }
  }
  // The decimal-comma setting reaches single pasted characters too.
  EXPECT_EQ(CalculatorInputFormatter::forPastedCharacter(
                u',', DecimalComma::IsDecimalPoint),
            symbol(u'.'));
  // A mixed paste keeps '^', '@' and '=' as they are, drops the no-break space and the other
  // blanks, and turns the minus, multiplication and division signs into '-', '*' and '/'.
  EXPECT_EQ(CalculatorInputFormatter::pastedCharacters(
                QString::fromUtf8("2^10^\u00A0\u2212 @3@8@ \u00D7 4\u00F72=")),
            QStringLiteral("2^10^-@3@8@*4/2="));
}

TEST(CalculatorInputFormatter, KeysMapToTheirCommands) {
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    Action expected;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
  // Shift is allowed where it is needed to type the character, as for '+' or '#', but Shift, Ctrl
  // or Alt on an arrow gives nothing; the keypad decimal key enters the point whether it sends '.'
  // or ',', while the main comma key does not.
  const Case cases[] = {
      {"digit", Qt::Key_7, none, "7", symbol(u'7')},
      {"keypad digit", Qt::Key_7, keypad, "7", symbol(u'7')},
      {"shifted plus", Qt::Key_Plus, Qt::ShiftModifier, "+", symbol(u'+')},
      {"keypad slash", Qt::Key_Slash, keypad, "/", symbol(u'/')},
      {"keypad minus", Qt::Key_Minus, keypad, "-", symbol(u'-')},
      {"period", Qt::Key_Period, none, ".", symbol(u'.')},
      {"keypad decimal, period", Qt::Key_Period, keypad, ".", symbol(u'.')},
      {"keypad decimal, Slovak", Qt::Key_Comma, keypad, ",", symbol(u'.')},
      {"keypad decimal giving ','", Qt::Key_Period, keypad, ",", symbol(u'.')},
      {"main comma", Qt::Key_Comma, none, ",", kNone},
      {"return", Qt::Key_Return, none, "\r", kEvaluate},
      {"keypad enter", Qt::Key_Enter, keypad, "\r", kEvaluate},
      {"equals", Qt::Key_Equal, none, "=", kEvaluate},
      {"right", Qt::Key_Right, none, "", {Command::Close, {}}},
      {"keypad right", Qt::Key_Right, keypad, "", {Command::Close, {}}},
      {"shift right selects", Qt::Key_Right, Qt::ShiftModifier, "", kNone},
      {"up", Qt::Key_Up, none, "", {Command::Older, {}}},
      {"keypad up", Qt::Key_Up, keypad, "", {Command::Older, {}}},
      {"down", Qt::Key_Down, none, "", {Command::Newer, {}}},
      {"keypad down", Qt::Key_Down, keypad, "", {Command::Newer, {}}},
      {"shift up", Qt::Key_Up, Qt::ShiftModifier, "", kNone},
      {"ctrl down", Qt::Key_Down, Qt::ControlModifier, "", kNone},
      {"backspace", Qt::Key_Backspace, none, "\b", {Command::Delete, {}}},
      {"left", Qt::Key_Left, none, "", kNone},
      {"delete", Qt::Key_Delete, none, "\x7f", kNone},
      {"number sign", Qt::Key_NumberSign, Qt::ShiftModifier, "#", kNone},
      {"letter", Qt::Key_A, none, "a", kNone},
      {"space", Qt::Key_Space, none, " ", kNone},
      {"bracket", Qt::Key_ParenLeft, Qt::ShiftModifier, "(", kNone},
      {"ctrl digit", Qt::Key_1, Qt::ControlModifier, "1", kNone},
      {"alt digit", Qt::Key_1, Qt::AltModifier, "1", kNone},
      {"ctrl c", Qt::Key_C, Qt::ControlModifier, "\x03", kNone},
      {"no text", Qt::Key_F1, none, "", kNone},
      {"two characters", Qt::Key_unknown, none, "12", kNone},
  };
  // `forKey` is called here without a decimal-comma setting, so every case uses the point-only
  // reading.
  for (const Case& c : cases) {
    EXPECT_EQ(CalculatorInputFormatter::forKey(c.key, c.modifiers, c.text),
              c.expected)
        << c.name;
  }
}

}  // namespace
