// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/button_table.h"

#include <QCoreApplication>

#include <string_view>

// One field a line, as the entries are read.
// clang-format off
constinit const std::array<ButtonEntry, 24> kButtonTable{{
    {0,
     "info.svg",
     48,
     QT_TRANSLATE_NOOP("ButtonTable", "Help"),
     QT_TRANSLATE_NOOP("ButtonTable", "Shows how to use the calculator"),
     buttonKey({Command::Help, {}})},
    {1,
     "clear.svg",
     80,
     //: The C button.
     QT_TRANSLATE_NOOP("ButtonTable", "Clear"),
     QT_TRANSLATE_NOOP("ButtonTable",
                       "Clears the expression, the display and the result"),
     buttonKey({Command::Clear, {}})},
    {1,
     "del.svg",
     80,
     //: The DEL button: deletes the last entered symbol.
     QT_TRANSLATE_NOOP("ButtonTable", "Delete"),
     QT_TRANSLATE_NOOP("ButtonTable", "Deletes the last entered symbol"),
     buttonKey({Command::Delete, {}})},
    {1,
     "answer.svg",
     80,
     //: The ANS button: it enters the last result.
     QT_TRANSLATE_NOOP("ButtonTable", "Answer"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the last result"),
     buttonKey({Command::Answer, {}})},
    {1,
     "multiply.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Multiply"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the multiplication sign"),
     buttonKey({Command::Symbol, u'*'})},
    {1,
     "modulo.svg",
     80,
     //: The % button: the remainder after division.
     QT_TRANSLATE_NOOP("ButtonTable", "Remainder"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the remainder operator"),
     buttonKey({Command::Symbol, u'%'})},
    {2,
     "seven.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Seven"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the digit 7"),
     buttonKey({Command::Symbol, u'7'})},
    {2,
     "eight.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Eight"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the digit 8"),
     buttonKey({Command::Symbol, u'8'})},
    {2,
     "nine.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Nine"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the digit 9"),
     buttonKey({Command::Symbol, u'9'})},
    {2,
     "divide.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Divide"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the division sign"),
     buttonKey({Command::Symbol, u'/'})},
    {2,
     "power.svg",
     80,
     //: The power button (x^y).
     QT_TRANSLATE_NOOP("ButtonTable", "Power"),
     QT_TRANSLATE_NOOP("ButtonTable",
                       "Makes the last number the base of a power. Pressed "
                       "again, it closes the exponent"),
     buttonKey({Command::Power, {}})},
    {3,
     "four.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Four"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the digit 4"),
     buttonKey({Command::Symbol, u'4'})},
    {3,
     "five.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Five"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the digit 5"),
     buttonKey({Command::Symbol, u'5'})},
    {3,
     "six.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Six"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the digit 6"),
     buttonKey({Command::Symbol, u'6'})},
    {3,
     "minus.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Minus"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the minus sign"),
     buttonKey({Command::Symbol, u'-'})},
    {3,
     "sqrt.svg",
     80,
     //: The root button.
     QT_TRANSLATE_NOOP("ButtonTable", "Root"),
     QT_TRANSLATE_NOOP("ButtonTable",
                       "Starts the degree of a root. Pressed again, it opens "
                       "and then closes the radicand"),
     buttonKey({Command::Root, {}})},
    {4,
     "one.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "One"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the digit 1"),
     buttonKey({Command::Symbol, u'1'})},
    {4,
     "two.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Two"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the digit 2"),
     buttonKey({Command::Symbol, u'2'})},
    {4,
     "three.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Three"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the digit 3"),
     buttonKey({Command::Symbol, u'3'})},
    {4,
     "plus.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Plus"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the plus sign"),
     buttonKey({Command::Symbol, u'+'})},
    {4,
     "factorial.svg",
     80,
     QT_TRANSLATE_NOOP("ButtonTable", "Factorial"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the factorial sign"),
     buttonKey({Command::Symbol, u'!'})},
    {5,
     "zero.svg",
     160,
     QT_TRANSLATE_NOOP("ButtonTable", "Zero"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the digit 0"),
     buttonKey({Command::Symbol, u'0'})},
    {5,
     "dot.svg",
     80,
     //: The button enters a point "." (the calculator's notation in every
     //: language), not a comma.
     QT_TRANSLATE_NOOP("ButtonTable", "Decimal point"),
     QT_TRANSLATE_NOOP("ButtonTable", "Enters the decimal point"),
     buttonKey({Command::Symbol, u'.'})},
    {5,
     "equals.svg",
     160,
     QT_TRANSLATE_NOOP("ButtonTable", "Equals"),
     QT_TRANSLATE_NOOP("ButtonTable",
                       "Evaluates the expression and shows the result"),
     buttonKey({Command::Evaluate, {}})},
}};
// clang-format on

static_assert(kButtonTable.size() == kButtonKeys.size(),
              "every button has a key");

QString buttonName(const ButtonEntry& entry) {
  return QCoreApplication::translate("ButtonTable", entry.name);
}

namespace {

// The keys written as a sign, by the sign's name: a synthesizer reads a
// lone sign as a punctuation name or, at a low punctuation level, not at
// all.
struct KeyWord {
  const char* label;
  const char* words;
};
// clang-format off
constexpr std::array<KeyWord, 12> kKeyWords{{
    //: The name of the key "*" in a button's description.
    {"*", QT_TRANSLATE_NOOP("ButtonTable", "asterisk")},
    //: The name of the key "%" in a button's description: the sign on the
    //: key, not the operation.
    {"%", QT_TRANSLATE_NOOP("ButtonTable", "percent sign")},
    //: The name of the key "/" in a button's description.
    {"/", QT_TRANSLATE_NOOP("ButtonTable", "slash")},
    //: The name of the key "^" in a button's description.
    {"^", QT_TRANSLATE_NOOP("ButtonTable", "caret")},
    //: The name of the key "-" in a button's description.
    {"-", QT_TRANSLATE_NOOP("ButtonTable", "minus")},
    //: The name of the key "@" in a button's description.
    {"@", QT_TRANSLATE_NOOP("ButtonTable", "at sign")},
    //: The name of the key "+" in a button's description.
    {"+", QT_TRANSLATE_NOOP("ButtonTable", "plus")},
    //: The name of the key "!" in a button's description.
    {"!", QT_TRANSLATE_NOOP("ButtonTable", "exclamation mark")},
    //: The name of the key "." in a button's description.
    {".", QT_TRANSLATE_NOOP("ButtonTable", "period")},
    //: The name of the key "," in the list of keyboard shortcuts.
    {",", QT_TRANSLATE_NOOP("ButtonTable", "comma")},
    //: The name of the key "=" in the list of keyboard shortcuts.
    {"=", QT_TRANSLATE_NOOP("ButtonTable", "equals sign")},
    //: The name of the key "?" in the list of keyboard shortcuts.
    {"?", QT_TRANSLATE_NOOP("ButtonTable", "question mark")},
}};
// clang-format on

}  // namespace

QString keyWords(const ButtonKey& key) { return keyWords(key.label); }

QString keyWords(const char* label) {
  const std::string_view sign = label;
  for (const KeyWord& word : kKeyWords)
    if (sign == word.label)
      return QCoreApplication::translate("ButtonTable", word.words);
  return QString::fromUtf8(label);
}

QString describedWithKey(const ButtonEntry& entry) {
  //: A button's accessible description: %1 is what the button does, %2 its
  //: key in words ("7", "caret", "Enter", "Backspace", "Escape", "F1"). A
  //: key name may take the language's own word before it, as "key" does
  //: here.
  return QCoreApplication::translate("ButtonTable", "%1, key %2")
      .arg(QCoreApplication::translate("ButtonTable", entry.description),
           keyWords(entry.key));
}
