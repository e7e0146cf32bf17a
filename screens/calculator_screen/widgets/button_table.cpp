#include "calculator_screen/widgets/button_table.h"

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

}  // namespace

const std::array<ButtonEntry, 23> kButtonTable{{
    {1, "clear.svg", 80, "Clear",
     "Clears the expression, the display and the result", clear},
    {1, "del.svg", 80, "Delete", "Deletes the last entered symbol", remove},
    {1, "answer.svg", 80, "Answer", "Enters the last result", answer},
    {1, "multiply.svg", 80, "Multiply", "Enters the multiplication sign",
     enter<u'*'>},
    {1, "modulo.svg", 80, "Remainder", "Enters the remainder operator",
     enter<u'%'>},
    {2, "seven.svg", 80, "Seven", "Enters the digit 7", enter<u'7'>},
    {2, "eight.svg", 80, "Eight", "Enters the digit 8", enter<u'8'>},
    {2, "nine.svg", 80, "Nine", "Enters the digit 9", enter<u'9'>},
    {2, "divide.svg", 80, "Divide", "Enters the division sign", enter<u'/'>},
    {2, "power.svg", 80, "Power",
     "Makes the last number the base of a power; pressed again, closes the "
     "exponent",
     power},
    {3, "four.svg", 80, "Four", "Enters the digit 4", enter<u'4'>},
    {3, "five.svg", 80, "Five", "Enters the digit 5", enter<u'5'>},
    {3, "six.svg", 80, "Six", "Enters the digit 6", enter<u'6'>},
    {3, "minus.svg", 80, "Minus", "Enters the minus sign", enter<u'-'>},
    {3, "sqrt.svg", 80, "Root",
     "Starts a root's degree; pressed again, opens and then closes the "
     "radicand",
     root},
    {4, "one.svg", 80, "One", "Enters the digit 1", enter<u'1'>},
    {4, "two.svg", 80, "Two", "Enters the digit 2", enter<u'2'>},
    {4, "three.svg", 80, "Three", "Enters the digit 3", enter<u'3'>},
    {4, "plus.svg", 80, "Plus", "Enters the plus sign", enter<u'+'>},
    {4, "factorial.svg", 80, "Factorial", "Enters the factorial sign",
     enter<u'!'>},
    {5, "zero.svg", 160, "Zero", "Enters the digit 0", enter<u'0'>},
    {5, "dot.svg", 80, "Decimal point", "Enters the decimal point",
     enter<u'.'>},
    {5, "equals.svg", 160, "Equals",
     "Evaluates the expression and shows the result", equals},
}};
