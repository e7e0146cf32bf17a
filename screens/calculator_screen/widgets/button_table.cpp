#include "calculator_screen/widgets/button_table.h"

#include <QKeyEvent>

#include "calculator_screen/model/calculator_screen_state.h"

namespace {

template <char16_t Symbol>
void enter(CalculatorScreenState& state) {
  state.pressSymbol(QString(QChar(Symbol)));
}

void clear(CalculatorScreenState& state) { state.pressClear(); }
void remove(CalculatorScreenState& state) { state.pressDelete(); }
void answer(CalculatorScreenState& state) { state.pressAnswer(); }
void power(CalculatorScreenState& state) { state.powFunction(); }
void root(CalculatorScreenState& state) { state.pressRoot(); }
void equals(CalculatorScreenState& state) { state.pressEquals(); }

using Road = ButtonKey::Road;

}  // namespace

const std::array<ButtonEntry, 24> kButtonTable{{
    {0,
     "info.svg",
     48,
     "Help",
     "Shows how to use the calculator",
     {"F1", Qt::Key_F1, Road::Screen},
     nullptr},
    {1,
     "clear.svg",
     80,
     "Clear",
     "Clears the expression, the display and the result",
     {"Escape", Qt::Key_Escape, Road::Screen},
     clear},
    {1,
     "del.svg",
     80,
     "Delete",
     "Deletes the last entered symbol",
     {"Backspace", Qt::Key_Backspace, Road::Model},
     remove},
    {1,
     "answer.svg",
     80,
     "Answer",
     "Enters the last result",
     {"A", Qt::Key_A, Road::Screen},
     answer},
    {1,
     "multiply.svg",
     80,
     "Multiply",
     "Enters the multiplication sign",
     {"*", Qt::Key_Asterisk, Road::Model},
     enter<u'*'>},
    {1,
     "modulo.svg",
     80,
     "Remainder",
     "Enters the remainder operator",
     {"%", Qt::Key_Percent, Road::Model},
     enter<u'%'>},
    {2,
     "seven.svg",
     80,
     "Seven",
     "Enters the digit 7",
     {"7", Qt::Key_7, Road::Model},
     enter<u'7'>},
    {2,
     "eight.svg",
     80,
     "Eight",
     "Enters the digit 8",
     {"8", Qt::Key_8, Road::Model},
     enter<u'8'>},
    {2,
     "nine.svg",
     80,
     "Nine",
     "Enters the digit 9",
     {"9", Qt::Key_9, Road::Model},
     enter<u'9'>},
    {2,
     "divide.svg",
     80,
     "Divide",
     "Enters the division sign",
     {"/", Qt::Key_Slash, Road::Model},
     enter<u'/'>},
    {2,
     "power.svg",
     80,
     "Power",
     "Makes the last number the base of a power; pressed again, closes the "
     "exponent",
     {"^", Qt::Key_AsciiCircum, Road::Screen},
     power},
    {3,
     "four.svg",
     80,
     "Four",
     "Enters the digit 4",
     {"4", Qt::Key_4, Road::Model},
     enter<u'4'>},
    {3,
     "five.svg",
     80,
     "Five",
     "Enters the digit 5",
     {"5", Qt::Key_5, Road::Model},
     enter<u'5'>},
    {3,
     "six.svg",
     80,
     "Six",
     "Enters the digit 6",
     {"6", Qt::Key_6, Road::Model},
     enter<u'6'>},
    {3,
     "minus.svg",
     80,
     "Minus",
     "Enters the minus sign",
     {"-", Qt::Key_Minus, Road::Model},
     enter<u'-'>},
    {3,
     "sqrt.svg",
     80,
     "Root",
     "Starts a root's degree; pressed again, opens and then closes the "
     "radicand",
     {"@", Qt::Key_At, Road::Screen},
     root},
    {4,
     "one.svg",
     80,
     "One",
     "Enters the digit 1",
     {"1", Qt::Key_1, Road::Model},
     enter<u'1'>},
    {4,
     "two.svg",
     80,
     "Two",
     "Enters the digit 2",
     {"2", Qt::Key_2, Road::Model},
     enter<u'2'>},
    {4,
     "three.svg",
     80,
     "Three",
     "Enters the digit 3",
     {"3", Qt::Key_3, Road::Model},
     enter<u'3'>},
    {4,
     "plus.svg",
     80,
     "Plus",
     "Enters the plus sign",
     {"+", Qt::Key_Plus, Road::Model},
     enter<u'+'>},
    {4,
     "factorial.svg",
     80,
     "Factorial",
     "Enters the factorial sign",
     {"!", Qt::Key_Exclam, Road::Model},
     enter<u'!'>},
    {5,
     "zero.svg",
     160,
     "Zero",
     "Enters the digit 0",
     {"0", Qt::Key_0, Road::Model},
     enter<u'0'>},
    {5,
     "dot.svg",
     80,
     "Decimal point",
     "Enters the decimal point",
     {".", Qt::Key_Period, Road::Model},
     enter<u'.'>},
    {5,
     "equals.svg",
     160,
     "Equals",
     "Evaluates the expression and shows the result",
     {"Enter", Qt::Key_Return, Road::Model},
     equals},
}};

QString describedWithKey(const ButtonEntry& entry) {
  return QStringLiteral("%1, key %2")
      .arg(QString::fromUtf8(entry.description),
           QString::fromUtf8(entry.key.label));
}

const ButtonEntry* buttonForKey(const QKeyEvent& event) {
  if (event.modifiers() &
      (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return nullptr;
  for (const ButtonEntry& entry : kButtonTable) {
    if (entry.key.road == ButtonKey::Road::Screen &&
        event.key() == entry.key.key)
      return &entry;
  }
  return nullptr;
}
