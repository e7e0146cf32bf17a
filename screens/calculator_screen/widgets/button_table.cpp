#include "calculator_screen/widgets/button_table.h"

constinit const std::array<ButtonEntry, 24> kButtonTable{{
    {0, "info.svg", 48, "Help", "Shows how to use the calculator",
     buttonKey({Command::Help, {}})},
    {1, "clear.svg", 80, "Clear",
     "Clears the expression, the display and the result",
     buttonKey({Command::Clear, {}})},
    {1, "del.svg", 80, "Delete", "Deletes the last entered symbol",
     buttonKey({Command::Delete, {}})},
    {1, "answer.svg", 80, "Answer", "Enters the last result",
     buttonKey({Command::Answer, {}})},
    {1, "multiply.svg", 80, "Multiply", "Enters the multiplication sign",
     buttonKey({Command::Symbol, u'*'})},
    {1, "modulo.svg", 80, "Remainder", "Enters the remainder operator",
     buttonKey({Command::Symbol, u'%'})},
    {2, "seven.svg", 80, "Seven", "Enters the digit 7",
     buttonKey({Command::Symbol, u'7'})},
    {2, "eight.svg", 80, "Eight", "Enters the digit 8",
     buttonKey({Command::Symbol, u'8'})},
    {2, "nine.svg", 80, "Nine", "Enters the digit 9",
     buttonKey({Command::Symbol, u'9'})},
    {2, "divide.svg", 80, "Divide", "Enters the division sign",
     buttonKey({Command::Symbol, u'/'})},
    {2, "power.svg", 80, "Power",
     "Makes the last number the base of a power; pressed again, closes the "
     "exponent",
     buttonKey({Command::Power, {}})},
    {3, "four.svg", 80, "Four", "Enters the digit 4",
     buttonKey({Command::Symbol, u'4'})},
    {3, "five.svg", 80, "Five", "Enters the digit 5",
     buttonKey({Command::Symbol, u'5'})},
    {3, "six.svg", 80, "Six", "Enters the digit 6",
     buttonKey({Command::Symbol, u'6'})},
    {3, "minus.svg", 80, "Minus", "Enters the minus sign",
     buttonKey({Command::Symbol, u'-'})},
    {3, "sqrt.svg", 80, "Root",
     "Starts a root's degree; pressed again, opens and then closes the "
     "radicand",
     buttonKey({Command::Root, {}})},
    {4, "one.svg", 80, "One", "Enters the digit 1",
     buttonKey({Command::Symbol, u'1'})},
    {4, "two.svg", 80, "Two", "Enters the digit 2",
     buttonKey({Command::Symbol, u'2'})},
    {4, "three.svg", 80, "Three", "Enters the digit 3",
     buttonKey({Command::Symbol, u'3'})},
    {4, "plus.svg", 80, "Plus", "Enters the plus sign",
     buttonKey({Command::Symbol, u'+'})},
    {4, "factorial.svg", 80, "Factorial", "Enters the factorial sign",
     buttonKey({Command::Symbol, u'!'})},
    {5, "zero.svg", 160, "Zero", "Enters the digit 0",
     buttonKey({Command::Symbol, u'0'})},
    {5, "dot.svg", 80, "Decimal point", "Enters the decimal point",
     buttonKey({Command::Symbol, u'.'})},
    {5, "equals.svg", 160, "Equals",
     "Evaluates the expression and shows the result",
     buttonKey({Command::Evaluate, {}})},
}};

static_assert(kButtonTable.size() == kButtonKeys.size(),
              "every button has a key");

QString describedWithKey(const ButtonEntry& entry) {
  return QStringLiteral("%1, key %2")
      .arg(QString::fromUtf8(entry.description),
           QString::fromUtf8(entry.key.label));
}
