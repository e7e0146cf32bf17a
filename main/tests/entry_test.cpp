// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Entering expressions through the real window: image buttons clicked with
// the mouse, keys typed into the display field, pasting and copying.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/colour_contrast.h"
#include "main/tests/test_window.h"
#include "reusable_widgets/colours.h"
#include "reusable_widgets/modal_barrier.h"

// Qt Test runs each private slot as a test case. A slot named X_data fills the table of rows that
// X then runs once per row, reading each column with QFETCH. Every test builds its own TestWindow,
// so the only state that carries from one row to the next is the application clipboard. That is
// why the tests that paste or copy set or clear the clipboard first.
class EntryTest : public QObject {
  Q_OBJECT

 private slots:
  void buttons_data();
  void buttons();
  void equalsAndClearKeepTheAnswer();

  void keysDoNothingBeforeTheFieldHasFocus();
  void clickingTheFieldGivesItTheKeys();
  void buttonsGiveTheFieldTheKeys();
  void keyboard_data();
  void keyboard();

  void tabEntersTheDisplay_data();
  void tabEntersTheDisplay();
  void keyboardAlone_data();
  void keyboardAlone();
  void keysTheScreenRefuses_data();
  void keysTheScreenRefuses();
  void escapeWithHelpOpenOnlyClosesIt();
  void decimalComma_data();
  void decimalComma();
  void lostKeysRingTheBell_data();
  void lostKeysRingTheBell();
  void keysBeforeAnyFocusRingTheBell_data();
  void keysBeforeAnyFocusRingTheBell();

  void pasteGoesThroughTheModel_data();
  void pasteGoesThroughTheModel();
  void pasteEqualsPressingItsKeys_data();
  void pasteEqualsPressingItsKeys();
  void contextMenuOffersOnlyWhatTheModelAllows();
  void selectionCanBeCopied();
  void selectionStandsOut_data();
  void selectionStandsOut();
  void copyWithoutSelectionTakesTheResult();
  void resultLineSelectsAndCopies();
};

namespace {

// Presses keys through the window: "{Name}" is a named key, "^" and the like
// are typed characters (with Shift, as on a US keyboard).
void pressKeys(const TestWindow& calc, const QStringList& keys) {
  // Built once, on the first call. Shift+Tab is listed as Key_Backtab with Shift, since that is
  // the key Qt reports for it. "^", "@" and "A" carry Shift, as on a US layout. The keypad Enter
  // is not in this table: keyboard() sends that key itself.
  static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named{
      {"{Tab}", {Qt::Key_Tab, Qt::NoModifier}},
      {"{Shift+Tab}", {Qt::Key_Backtab, Qt::ShiftModifier}},
      {"{Enter}", {Qt::Key_Return, Qt::NoModifier}},
      {"{Escape}", {Qt::Key_Escape, Qt::NoModifier}},
      {"{F1}", {Qt::Key_F1, Qt::NoModifier}},
      {"{Right}", {Qt::Key_Right, Qt::NoModifier}},
      {"{Backspace}", {Qt::Key_Backspace, Qt::NoModifier}},
      {"{Ctrl+A}", {Qt::Key_A, Qt::ControlModifier}},
      {"{Ctrl+C}", {Qt::Key_C, Qt::ControlModifier}},
      {"{Alt+A}", {Qt::Key_A, Qt::AltModifier}},
      {"{Ctrl+V}", {Qt::Key_V, Qt::ControlModifier}},
      {"{Left}", {Qt::Key_Left, Qt::NoModifier}},
      {"{Home}", {Qt::Key_Home, Qt::NoModifier}},
      {"{End}", {Qt::Key_End, Qt::NoModifier}},
      {"{Space}", {Qt::Key_Space, Qt::NoModifier}},
      {"^", {Qt::Key_AsciiCircum, Qt::ShiftModifier}},
      {"@", {Qt::Key_At, Qt::ShiftModifier}},
      {"A", {Qt::Key_A, Qt::ShiftModifier}},
  };
  // Keys are sent one at a time and in order, because each one can move the focus or change the
  // model seen by the next.
  for (const QString& k : keys) {
    // A string found in the table is sent as a key with its modifiers. Anything else goes through
    // calc.type as text. For example, {"{Tab}", "2", "^"} sends the Tab key, then types "2", then
    // sends Key_AsciiCircum with Shift.
    if (const auto found = named.constFind(k); found != named.cend())
      calc.key(found->first, found->second);
    else
      calc.type(k);
  }
}

}  // namespace

// Each row names buttons to click by their names, then the expected display text, result text,
// model segments and last printed line.
void EntryTest::buttons_data() {
  QTest::addColumn<QStringList>("buttons");
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("segments");  // the model's segments at the end
  QTest::addColumn<QString>("lastLine");  // the last line printed ("=", C and
                                          // closing a root print none)
  const auto row = [](const char* name, const QStringList& buttons,
                      const QString& display, const QString& result,
                      const QString& segments, const QString& line) {
    // Rows that pass {} get a null QString, so the expected last line defaults to the segments.
    // The root rows pass their own line, because neither the closing root press nor "=" prints,
    // which leaves the unclosed "[root(8;3]" as the last line.
    QTest::newRow(name) << buttons << display << result << segments
                        << (line.isNull() ? segments : line);
  };
  row("operators start segments", {"Five", "Plus", "Three", "Multiply", "Two"},
      "5+3*2", "", "[5+, 3*, 2]", {});
  row("leading minus", {"Minus", "Three", "Multiply", "Minus", "Two"}, "-3*-2",
      "", "[-, 3*, -, 2]", {});
  row("point, factorial, remainder",
      {"One", "Two", "Decimal point", "Five", "Factorial", "Remainder", "Four"},
      "12.5!%4", "", "[12.5!%, 4]", {});
  row("precedence", {"Two", "Plus", "Three", "Multiply", "Four", "Equals"},
      "2+3*4", "14", "[2+, 3*, 4]", {});
  row("digit after equals continues",
      {"Two", "Plus", "Three", "Equals", "Four"}, "2+34", "5", "[2+, 34]", {});
  // The first Power opens the exponent and the second closes it. The display shows the exponent as
  // superscript, and the model holds it as pow(base;exponent).
  row("power", {"Two", "Power", "Three", "Power", "Equals"}, "2³", "8",
      "[pow(2;3)]", {});
  // An operator pressed inside an open exponent stays in the exponent instead of starting a new
  // segment.
  row("operator in exponent", {"Two", "Power", "Plus", "Three", "Power"}, "2⁺³",
      "", "[pow(2;+3)]", {});
  row("negative exponent", {"Two", "Power", "Minus", "One", "Power", "Equals"},
      "2⁻¹", "0.5", "[pow(2;-1)]", {});
  // A second Power with an empty exponent cancels the power. Three then joins the base, giving the
  // number 23.
  row("cancelled power", {"Two", "Power", "Power", "Three"}, "23", "", "[23]",
      {});
  // A digit after a closed power starts a new factor: the display shows "*" and the segments split
  // after pow(12;3)*.
  row("chained powers",
      {"One", "Two", "Power", "Three", "Power", "Four", "Power", "Five",
       "Power"},
      "12³*4⁵", "", "[pow(12;3)*, pow(4;5)]", {});
  // Root presses: the first opens the index, the second opens the radicand and the third closes
  // it. The result 2 is the cube root of 8.
  row("cube root", {"Root", "Three", "Root", "Eight", "Root", "Equals"},
      "³√(8)", "2", "[root(8;3)]", "[root(8;3]");
  // Two Root presses in a row leave the index empty, which is a square root: "root(9;)". So the
  // result is 2 + 3 = 5.
  row("square root", {"Two", "Plus", "Root", "Root", "Nine", "Root", "Equals"},
      "2+√(9)", "5", "[2+, root(9;)]", "[2+, root(9;]");
  // Digits before a root stay in the same segment as a factor. 5 times the cube root of 8 gives
  // 10.
  row("root after digits",
      {"Five", "Root", "Three", "Root", "Eight", "Root", "Equals"}, "5³√(8)",
      "10", "[5root(8;3)]", "[5root(8;3]");
  // A root after a closed power gets a "*". 5² times 2 gives 50.
  row("root after power",
      {"Five", "Power", "Two", "Power", "Root", "Three", "Root", "Eight",
       "Root", "Equals"},
      "5²*³√(8)", "50", "[pow(5;2)*, root(8;3)]", "[pow(5;2)*, root(8;3]");
  row("power after root",
      {"Root", "Three", "Root", "Eight", "Root", "Two", "Power", "Three",
       "Power", "Equals"},
      "³√(8)*2³", "16", "[root(8;3)*, pow(2;3)]", {});
  // Deleting the operator joins the digits on both sides into one number, 54.
  row("delete an operator", {"Five", "Plus", "Delete", "Four"}, "54", "",
      "[54]", {});
  // Delete right after the closing Root reopens the radicand, so One extends 8 to 81.
  row("delete reopens a radicand",
      {"Root", "Three", "Root", "Eight", "Root", "Delete", "One"}, "³√(81", "",
      "[root(81;3]", {});
  // Delete on an empty expression does nothing and rings no error. Seven then starts the
  // expression.
  row("delete at start", {"Delete", "Delete", "Seven"}, "7", "", "[7]", {});
  // Division by zero is evaluated and reported as "Math Error". The segments stay as entered.
  row("division by zero", {"One", "Divide", "Zero", "Equals"}, "1/0",
      "Math Error", "[1/, 0]", {});
  // A second operator right after the first becomes a segment of its own, and evaluation reports
  // "Syntax Error".
  row("two operators", {"Two", "Plus", "Multiply", "Three", "Equals"}, "2+*3",
      "Syntax Error", "[2+, *, 3]", {});
}

// Clicks the row's buttons, then checks the widgets, the model and the last printed line against
// the row.
void EntryTest::buttons() {
  QFETCH(QStringList, buttons);
  QFETCH(QString, display);
  QFETCH(QString, result);
  QFETCH(QString, segments);
  QFETCH(QString, lastLine);

  TestWindow calc;
  calc.press(buttons);
  QCOMPARE(calc.display().text(), display);
  QCOMPARE(calc.result().text(), result);
  // The segments are joined into the same "[a, b]" form that the printed lines use, so one
  // expected string can serve both columns.
  QCOMPARE("[" + calc.state().segments().join(", ") + "]", segments);
  QCOMPARE(QString::fromStdString(calc.lastLine()), lastLine);
}

// After Equals then Clear, the Answer button still brings back the earlier result, 5.
void EntryTest::equalsAndClearKeepTheAnswer() {
  TestWindow calc;
  calc.press({"Two", "Plus", "Three", "Equals"});
  // The line count is taken after Equals so the check below can show that Clear adds no line.
  const auto printed = calc.lines().size();
  calc.press({"Clear"});
  QCOMPARE(calc.display().text(), QString());
  QCOMPARE(calc.result().text(), QString());
  QCOMPARE(calc.lines().size(), printed);  // neither "=" nor C prints
  // A cleared model holds one empty segment, not an empty list.
  QCOMPARE(calc.state().segments(), QStringList{QString()});

  calc.press({"Answer", "Multiply", "Two", "Equals"});
  // Answer enters the value 5 into the display as digits, which then take part in the next
  // calculation: 5*2 = 10.
  QCOMPARE(calc.display().text(), QStringLiteral("5*2"));
  QCOMPARE(calc.result().text(), QStringLiteral("10"));
}

// Typed text and Return sent before anything has focus leave the display, the result and the
// printed lines empty.
void EntryTest::keysDoNothingBeforeTheFieldHasFocus() {
  TestWindow calc;
  QVERIFY(!calc.display().hasFocus());
  calc.type("7+");
  calc.key(Qt::Key_Return);
  QCOMPARE(calc.display().text(), QString());
  QCOMPARE(calc.result().text(), QString());
  QVERIFY(calc.lines().empty());
}

void EntryTest::clickingTheFieldGivesItTheKeys() {
  TestWindow calc;
  // A mouse click on the field is enough to give it focus, without any button press.
  calc.click(&calc.display());
  QVERIFY(calc.display().hasFocus());
  calc.type("12+3");
  calc.key(Qt::Key_Return);
  QCOMPARE(calc.display().text(), QStringLiteral("12+3"));
  QCOMPARE(calc.result().text(), QStringLiteral("15"));
  // Return evaluates without printing a line, so the last line is still the one printed when "3"
  // was typed.
  QCOMPARE(QString::fromStdString(calc.lastLine()), QStringLiteral("[12+, 3]"));
}

// A button press leaves the keyboard focus in the display, so the typed "8" joins the clicked 7.
void EntryTest::buttonsGiveTheFieldTheKeys() {
  TestWindow calc;
  calc.press({"Seven"});
  QVERIFY(calc.display().hasFocus());
  calc.type("8");
  QCOMPARE(calc.display().text(), QStringLiteral("78"));

  // The root's first press shows nothing yet but still focuses the field.
  TestWindow other;
  // A separate window is used so that Root is the very first press.
  other.press({"Root"});
  QCOMPARE(other.display().text(), QString());
  QVERIFY(other.display().hasFocus());
}

// Each row clicks some buttons, then types into the focused field; a key
// name in braces is pressed as that key.
void EntryTest::keyboard_data() {
  // Each row first clicks buttons, which also focuses the display, then sends the keys through
  // keyboard()'s own dispatch.
  QTest::addColumn<QStringList>("buttons");
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("lastLine");

  QTest::newRow("typed operators start segments")
      << QStringList{"One"} << QStringList{"2", "+", "3", "*", "4", "{Enter}"}
      << "12+3*4"
      << "24"
      << "[12+, 3*, 4]";
  // Right arrow closes the exponent like a second Power press. Here, though, the next digit
  // follows with no "*", so the segment reads "pow(2;3)4".
  QTest::newRow("right arrow closes the exponent")
      << QStringList{"Two", "Power"} << QStringList{"3", "{Right}", "4"}
      << "2³4"
      << ""
      << "[pow(2;3)4]";
  // With the exponent still empty, Right goes back to the base, and 5 extends 2 to 25.
  QTest::newRow("right arrow with an empty exponent keeps the base")
      << QStringList{"Two", "Power"} << QStringList{"{Right}", "5"} << "25"
      << ""
      << "[25]";
  // After the index, Right opens the radicand, and a second Right closes it. The close prints no
  // line, so the last line keeps the open "[root(8;3]".
  QTest::newRow("right arrow opens and closes a radicand")
      << QStringList{"Root", "Three"}
      << QStringList{"{Right}", "8", "{Right}", "{Enter}"} << "³√(8)"
      << "2"
      << "[root(8;3]";
  QTest::newRow("backspace deletes")
      << QStringList{"One"} << QStringList{"2", "3", "{Backspace}", "4"}
      << "124"
      << ""
      << "[124]";
  // The keypad Enter arrives as Key_Enter with KeypadModifier and evaluates like Return: 9/3 gives
  // 3.
  QTest::newRow("keypad enter evaluates")
      << QStringList{"Nine"} << QStringList{"/", "3", "{KeypadEnter}"} << "9/3"
      << "3"
      << "[9/, 3]";
}

void EntryTest::keyboard() {
  QFETCH(QStringList, buttons);
  QFETCH(QStringList, keys);
  QFETCH(QString, display);
  QFETCH(QString, result);
  QFETCH(QString, lastLine);

  TestWindow calc;
  calc.press(buttons);
  // Every row clicks at least one button, so the display must already have focus before any key is
  // sent.
  QVERIFY(calc.display().hasFocus());
  for (const QString& k : keys) {
    if (k == "{Enter}")
      calc.key(Qt::Key_Return);
    else if (k == "{KeypadEnter}")
      calc.key(Qt::Key_Enter, Qt::KeypadModifier);
    else if (k == "{Right}")
      calc.key(Qt::Key_Right);
    else if (k == "{Backspace}")
      calc.key(Qt::Key_Backspace);
    else
      calc.type(k);
  }
  QCOMPARE(calc.display().text(), display);
  QCOMPARE(calc.result().text(), result);
  QCOMPARE(QString::fromStdString(calc.lastLine()), lastLine);
}

// Both directions of Tab are run through the same test.
void EntryTest::tabEntersTheDisplay_data() {
  QTest::addColumn<QString>("key");
  QTest::newRow("Tab") << "{Tab}";
  QTest::newRow("Shift+Tab") << "{Shift+Tab}";
}

void EntryTest::tabEntersTheDisplay() {
  QFETCH(QString, key);
  TestWindow calc;
  // At start-up no widget in the window has focus.
  QVERIFY(calc.window().focusWidget() == nullptr);  // nothing by itself
  // The first Tab or Shift+Tab, in either direction, lands on the display.
  pressKeys(calc, {key});
  QVERIFY(calc.display().hasFocus());
  // Moving the focus prints no line.
  QVERIFY(calc.lines().empty());
  calc.type("7");
  QCOMPARE(calc.display().text(), QStringLiteral("7"));
  // From then on Tab moves on (to the result line, or back round to the last
  // button), and the keys still mean what they mean in the display.
  pressKeys(calc, {key, "8"});
  // A second Tab leaves the display.
  QVERIFY(!calc.display().hasFocus());
  // Tab moves on to the result line, while Shift+Tab wraps back to the Equals button.
  QCOMPARE(calc.window().focusWidget(),
           key == "{Tab}" ? static_cast<QWidget*>(&calc.result())
                          : calc.button("Equals"));
  // The "8" typed while another widget has focus still reaches the display and joins the 7.
  QCOMPARE(calc.display().text(), QStringLiteral("78"));
  QCOMPARE(QString::fromStdString(calc.lastLine()), QStringLiteral("[78]"));
}

// Whole calculations from the keyboard alone, starting with Tab.
void EntryTest::keyboardAlone_data() {
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QStringList>("lines");  // every segment line printed

  // Each typed key after Tab prints one line except Enter. The first "^" opens "[pow(2;]", and the
  // second "^" closes it as "[pow(2;10)]". That gives five lines for six keys.
  QTest::newRow("power by ^")
      << QStringList{"{Tab}", "2", "^", "1", "0", "^", "{Enter}"} << "2¹⁰"
      << "1024"
      << QStringList{"[2]", "[pow(2;]", "[pow(2;1]", "[pow(2;10]",
                     "[pow(2;10)]"};
  // "+" starts a new empty segment, printed as "[1+, ]". The power then forms inside the second
  // segment: 1 + 3² = 10.
  QTest::newRow("power after a sum")
      << QStringList{"{Tab}", "1", "+", "3", "^", "2", "^", "{Enter}"} << "1+3²"
      << "10" << QStringList{"[1]",          "[1+, ]",        "[1+, 3]",
                             "[1+, pow(3;]", "[1+, pow(3;2]", "[1+, pow(3;2)]"};
  // Only the first "@" and the two digits print lines. The "@" that opens the radicand, the
  // closing "@" and Enter print nothing, which leaves three lines.
  QTest::newRow("cube root by @")
      << QStringList{"{Tab}", "@", "3", "@", "8", "@", "{Enter}"} << "³√(8)"
      << "2" << QStringList{"[root(;]", "[root(;3]", "[root(8;3]"};
  // Two "@" in a row leave the index empty. The lines show "[root(8;]" with nothing after the
  // semicolon, and the result is the square root of 81.
  QTest::newRow("square root by @ @")
      << QStringList{"{Tab}", "@", "@", "8", "1", "@", "{Enter}"} << "√(81)"
      << "9" << QStringList{"[root(;]", "[root(8;]", "[root(81;]"};
  // After 6*7 is evaluated, Escape clears without printing. Typing "A" then enters the answer 42
  // as one line, "[42]".
  QTest::newRow("Escape clears, A enters the answer")
      << QStringList{"{Tab}",    "6", "*", "7", "{Enter}",
                     "{Escape}", "A", "+", "1", "{Enter}"}
      << "42+1"
      << "43"
      << QStringList{"[6]", "[6*, ]", "[6*, 7]", "[42]", "[42+, ]", "[42+, 1]"};
  // Lower-case "a" appends the answer 5 to the display's 5, giving "55". The result stays 5
  // because nothing evaluates again.
  QTest::newRow("lower-case a is the answer too")
      << QStringList{"{Tab}", "5", "{Enter}", "a"} << "55"
      << "5" << QStringList{"[5]", "[55]"};
}

// The printed lines are converted to QStrings so they can be compared with the row's list in one
// QCOMPARE.
void EntryTest::keyboardAlone() {
  QFETCH(QStringList, keys);
  QFETCH(QString, display);
  QFETCH(QString, result);
  QFETCH(QStringList, lines);

  TestWindow calc;
  pressKeys(calc, keys);
  QCOMPARE(calc.display().text(), display);
  QCOMPARE(calc.result().text(), result);
  QStringList printed;
  for (const std::string& line : calc.lines())
    printed << QString::fromStdString(line);
  QCOMPARE(printed, lines);
}

// Keys the screen itself turns down: a key refused by its button does
// nothing, and shortcuts stay shortcuts. (The model's own refusals of typed
// characters are the model's tests.)
void EntryTest::keysTheScreenRefuses_data() {
  QTest::addColumn<QStringList>("buttons");  // clicked first
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("selected");  // the display's selection after

  // "^" just after an operator has no base to raise, so the screen refuses it.
  QTest::newRow("^ right after an operator")
      << QStringList{"Two", "Plus"} << "^"
      << "";
  // Root, Root, Four puts the input inside a square root's radicand, where "^" is refused too.
  QTest::newRow("^ in a radicand") << QStringList{"Root", "Root", "Four"} << "^"
                                   << "";
  // Ctrl+A selects all of the display, "2", and does not enter the answer the way "A" would.
  QTest::newRow("Ctrl+A selects, enters no answer")
      << QStringList{"Two", "Equals"} << "{Ctrl+A}"
      << "2";
  // Alt+A neither enters the answer nor selects anything.
  QTest::newRow("Alt+A is no answer")
      << QStringList{"Two", "Equals"} << "{Alt+A}"
      << "";
  // Ctrl+C copies only, and it leaves the display and the model exactly as they were.
  QTest::newRow("Ctrl+C copies, does not clear")
      << QStringList{"Two", "Equals"} << "{Ctrl+C}"
      << "";
}

// Takes a snapshot of the display, the result, the segments and the line count, then checks that
// the key changed none of them. Only the selection is compared with the row's value.
void EntryTest::keysTheScreenRefuses() {
  QFETCH(QStringList, buttons);
  QFETCH(QString, key);
  QFETCH(QString, selected);

  TestWindow calc;
  calc.press(buttons);
  // The clicked buttons must leave focus in the display, so the key is sent to the field under
  // test.
  QVERIFY(calc.display().hasFocus());
  const QString display = calc.display().text();
  const QString result = calc.result().text();
  const QStringList segments = calc.state().segments();
  const auto printed = calc.lines().size();
  pressKeys(calc, {key});
  QCOMPARE(calc.display().text(), display);
  QCOMPARE(calc.result().text(), result);
  QCOMPARE(calc.state().segments(), segments);
  QCOMPARE(calc.lines().size(), printed);
  QCOMPARE(calc.display().selectedText(), selected);
}

void EntryTest::escapeWithHelpOpenOnlyClosesIt() {
  TestWindow calc;
  // Tab focuses the display, 4 and Enter give a result, and F1 opens the help.
  pressKeys(calc, {"{Tab}", "4", "{Enter}", "{F1}"});
  // The help's open state is read from the ModalBarrier child of the screen.
  QVERIFY(calc.screen().findChild<ModalBarrier*>()->isOpen());
  pressKeys(calc, {"{Escape}"});
  QVERIFY(!calc.screen().findChild<ModalBarrier*>()->isOpen());
  QCOMPARE(calc.display().text(), QStringLiteral("4"));
  QCOMPARE(calc.result().text(), QStringLiteral("4"));
  // Closing the help puts the focus back in the display, so the next Escape acts there.
  QVERIFY(calc.display().hasFocus());
  pressKeys(calc, {"{Escape}"});  // now it is C
  QCOMPARE(calc.display().text(), QString());
  QCOMPARE(calc.result().text(), QString());
}

// A typed or pasted "," is the decimal point where the desktop's locale
// writes decimals with a comma, and a refused character elsewhere. The
// display and the segment lines keep ".".
void EntryTest::decimalComma_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<bool>("pasted");
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("result");
  QTest::addColumn<int>("bells");

  // Slovak writes decimals with a comma, while US English uses a point, so the same input is taken
  // in one locale and refused in the other.
  const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  QTest::newRow("Slovak, typed") << slovak << false << "1.5*2"
                                 << "3" << 0;
  QTest::newRow("Slovak, pasted") << slovak << true << "1.5*2"
                                  << "3" << 0;
  // When typed, only the comma is refused, with one bell. The remaining keys enter 15*2.
  QTest::newRow("English, typed: the comma rings") << english << false << "15*2"
                                                   << "30" << 1;
  // When pasted, the one refused comma rejects the whole clipboard text, so nothing enters and one
  // bell rings.
  QTest::newRow("English, pasted: refused whole") << english << true << ""
                                                  << "" << 1;
}

void EntryTest::decimalComma() {
  QFETCH(QLocale, locale);
  QFETCH(bool, pasted);
  QFETCH(QString, display);
  QFETCH(QString, result);
  QFETCH(int, bells);

  // Each window is built with the row's locale, so the comma rule follows that locale rather than
  // the machine running the test.
  TestWindow calc(locale);
  // Each refusedInput emission counts as one bell. The spy is created before any input.
  QSignalSpy refusals(&calc.screen(), &CalculatorScreen::refusedInput);
  pressKeys(calc, {"{Tab}"});
  if (pasted) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1,5*2"));
    pressKeys(calc, {"{Ctrl+V}"});
  } else {
    pressKeys(calc, {"1", ",", "5", "*", "2"});
  }
  pressKeys(calc, {"{Enter}"});
  QCOMPARE(calc.display().text(), display);
  QCOMPARE(calc.result().text(), result);
  QCOMPARE(refusals.count(), bells);

  // Where the comma is taken, it prints the lines "." prints.
  if (display.contains(u'.')) {
    // A second window with the same locale types "." so that its lines can be compared with the
    // comma input.
    TestWindow point(locale);
    pressKeys(point, {"{Tab}", "1", ".", "5", "*", "2", "{Enter}"});
    // A paste prints a single line, so only the last lines can match. Typing prints one line per
    // key, so every line is compared.
    if (pasted)
      QCOMPARE(calc.lastLine(), point.lastLine());
    else
      QCOMPARE(calc.lines(), point.lines());
    QCOMPARE(calc.lastLine(), std::string("[1.5*, 2]"));
  }
}

// Wherever the focus is in the window, a key that types a character the
// calculator cannot enter rings the bell; the keys that mean something
// (shortcuts, Tab, moving keys) do not.
void EntryTest::lostKeysRingTheBell_data() {
  QTest::addColumn<QStringList>("focus");  // keys that put the focus there
  QTest::addColumn<QString>("key");
  QTest::addColumn<bool>("rings");

  // One Tab reaches the display, two reach the result line and four reach the C button.
  const QStringList display{"{Tab}"};
  const QStringList resultLine{"{Tab}", "{Tab}"};
  const QStringList button{"{Tab}", "{Tab}", "{Tab}", "{Tab}"};  // C
  // The same ten rows are added for each of the three places, named "place: key".
  for (const auto& [where, focus] :
       {std::pair{"display", display}, std::pair{"result line", resultLine},
        std::pair{"button", button}}) {
    const auto row = [&](const char* key, bool rings) {
      QTest::addRow("%s: %s", where, key) << focus << key << rings;
    };
    row("x", true);
    row("(", true);
    row(",", true);  // an English desktop
    row("{Left}", false);
    row("{Home}", false);
    row("{End}", false);
    row("{Ctrl+A}", false);
    row("{Ctrl+C}", false);
    row("{Ctrl+V}", false);
    row("{Alt+A}", false);
  }
  // These rows run only with the display focused. Space rings there, while Tab, Escape and F1 have
  // meanings of their own and do not ring.
  QTest::addRow("display: space") << display << "{Space}" << true;
  QTest::addRow("display: Tab") << display << "{Tab}" << false;
  QTest::addRow("display: Escape") << display << "{Escape}" << false;
  QTest::addRow("display: F1") << display << "{F1}" << false;
}

void EntryTest::lostKeysRingTheBell() {
  QFETCH(QStringList, focus);
  QFETCH(QString, key);
  QFETCH(bool, rings);

  TestWindow calc;
  // The clipboard holds "7", which can be entered, so the Ctrl+V rows paste without ringing.
  QGuiApplication::clipboard()->setText(QStringLiteral("7"));
  // Tab, 1 and Enter leave a result, so the result line and Ctrl+C have something to act on.
  pressKeys(calc, {"{Tab}", "1", "{Enter}"});
  // The first Tab of the focus list was already sent above, so mid(1) skips it. The result-line
  // row sends one more Tab, and the button row sends three.
  pressKeys(calc, focus.mid(1));
  QWidget* focused = calc.window().focusWidget();
  QVERIFY(focused != nullptr);
  const QString before = calc.display().text();
  // The spy is made after the setup, so only the key under test is counted.
  QSignalSpy refusals(&calc.screen(), &CalculatorScreen::refusedInput);
  pressKeys(calc, {key});
  QCOMPARE(refusals.count(), rings ? 1 : 0);
  // A key that rings must also leave the display text and the focused widget unchanged.
  if (rings) {
    QCOMPARE(calc.display().text(), before);
    QCOMPARE(calc.window().focusWidget(), focused);
  }
}

void EntryTest::keysBeforeAnyFocusRingTheBell_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<bool>("rings");
  QTest::newRow("digit") << "7" << true;
  QTest::newRow("letter") << "x" << true;
  QTest::newRow("caret") << "^" << true;
  QTest::newRow("answer") << "A" << true;
  QTest::newRow("Enter") << "{Enter}" << false;
  QTest::newRow("Escape") << "{Escape}" << false;
  QTest::newRow("Ctrl+C") << "{Ctrl+C}" << false;
}

// Before anything has focus, character keys ring while Enter, Escape and Ctrl+C do not, and none
// of them changes anything.
void EntryTest::keysBeforeAnyFocusRingTheBell() {
  QFETCH(QString, key);
  QFETCH(bool, rings);

  TestWindow calc;
  QCOMPARE(calc.window().focusWidget(), nullptr);
  QSignalSpy refusals(&calc.screen(), &CalculatorScreen::refusedInput);
  pressKeys(calc, {key});
  QCOMPARE(refusals.count(), rings ? 1 : 0);
  // The keys still do nothing before the display has had the focus.
  QCOMPARE(calc.display().text(), QString());
  QCOMPARE(calc.window().focusWidget(), nullptr);
  // No line is printed, which shows that even the keys that ring reached no model input.
  QCOMPARE(calc.lines().size(), 0);
}

void EntryTest::pasteGoesThroughTheModel_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("display");
  QTest::addColumn<QStringList>("segments");
  QTest::addColumn<bool>("beeps");

  // The rule itself is the model's; here only that Ctrl+V reaches it and
  // that a refusal is heard.
  QTest::newRow("accepted") << " 12+3"
                            << "12+3" << QStringList{"12+", "3"} << false;
  // A single refused character rejects the whole paste. The model stays at its one empty segment.
  QTest::newRow("refused whole") << "12a"
                                 << "" << QStringList{""} << true;
  // One character past kMaxExpressionLength is enough to refuse the whole paste.
  QTest::newRow("past the length cap")
      << QString(CalculatorScreenState::kMaxExpressionLength + 1, u'1') << ""
      << QStringList{""} << true;
}

// Pastes with Ctrl+V straight into the clicked field. The widget's text and the model's own
// displayText must agree.
void EntryTest::pasteGoesThroughTheModel() {
  QFETCH(QString, clipboard);
  QFETCH(QString, display);
  QFETCH(QStringList, segments);
  QFETCH(bool, beeps);

  TestWindow calc;
  QSignalSpy refusals(&calc.screen(), &CalculatorScreen::refusedInput);
  calc.click(&calc.display());
  QGuiApplication::clipboard()->setText(clipboard);
  calc.key(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(refusals.count(), beeps ? 1 : 0);
  QCOMPARE(calc.display().text(), display);
  QCOMPARE(calc.state().segments(), segments);
  QCOMPARE(calc.state().displayText(), display);
}

// Ctrl+V of an expression written as the keys enter it ("^" the power
// key, "@" the root key) or with the signs of a document gives what
// pressing the keys gives: the display, the segments and the result.
void EntryTest::pasteEqualsPressingItsKeys_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QString>("result");

  // A "=" in pasted text evaluates the way Enter does when typed.
  QTest::newRow("power") << "2^10^="
                         << QStringList{"2", "^", "1", "0", "^", "{Enter}"}
                         << "1024";
  QTest::newRow("cube root")
      << "@3@8@=" << QStringList{"@", "3", "@", "8", "@", "{Enter}"} << "2";
  QTest::newRow("square root times")
      << "5@@4@=" << QStringList{"5", "@", "@", "4", "@", "{Enter}"} << "10";
  // ×, − and the no-break space used as a digit group separator are read as *, - and nothing:
  // 80*40-1000 = 3200-1000 = 2200.
  QTest::newRow("signs of a document")
      << QString::fromUtf8("80×40−1\u00A0000=")
      << QStringList{"8", "0", "*", "4", "0",      "-",
                     "1", "0", "0", "0", "{Enter}"}
      << "2200";
}

void EntryTest::pasteEqualsPressingItsKeys() {
  QFETCH(QString, clipboard);
  QFETCH(QStringList, keys);
  QFETCH(QString, result);

  TestWindow pasted;
  QSignalSpy refusals(&pasted.screen(), &CalculatorScreen::refusedInput);
  pressKeys(pasted, {"{Tab}"});
  QGuiApplication::clipboard()->setText(clipboard);
  pressKeys(pasted, {"{Ctrl+V}"});
  QCOMPARE(refusals.count(), 0);
  // The whole paste prints exactly one line, however many keys it stands for.
  QCOMPARE(pasted.lines().size(), std::size_t{1});  // one line for the paste

  TestWindow typed;
  // A second window types the keys one by one, and its state is the reference for the paste.
  pressKeys(typed, QStringList{"{Tab}"} + keys);
  QCOMPARE(pasted.display().text(), typed.display().text());
  QCOMPARE(pasted.result().text(), result);
  QCOMPARE(typed.result().text(), result);
  QCOMPARE(pasted.state().segments(), typed.state().segments());
  // The paste's one line names the segments it leaves (a closing root key
  // prints no line of its own).
  QCOMPARE(pasted.lastLine(),
           "[" + typed.state().segments().join(u", ").toStdString() + "]");

  // A power key that typing would refuse refuses the whole paste.
  QGuiApplication::clipboard()->setText(QStringLiteral("+^"));
  // "+^" is appended to the pasted expression. The "^" after "+" would be refused when typed, so
  // the whole paste is refused with one more bell and the display is unchanged.
  pressKeys(pasted, {"{Ctrl+V}"});
  QCOMPARE(refusals.count(), 1);
  QCOMPARE(pasted.display().text(), typed.display().text());
}

void EntryTest::contextMenuOffersOnlyWhatTheModelAllows() {
  TestWindow calc;
  calc.press({"One", "Two"});

  // A fresh menu is built on every call, so each action's enabled state reflects the clipboard and
  // selection at that moment. A missing action name stops the test with qFatal.
  const auto enabled = [&](const char* name) {
    std::unique_ptr<QMenu> menu(calc.display().createContextMenu());
    auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr) qFatal("menu has no %s", name);
    return action->isEnabled();
  };

  // "34" can be entered, so Paste is enabled. Undo, redo, cut and delete are disabled in this
  // field at all times.
  QGuiApplication::clipboard()->setText(QStringLiteral("34"));
  for (const char* editing :
       {"edit-undo", "edit-redo", "edit-cut", "edit-delete"})
    QVERIFY2(!enabled(editing), editing);
  QVERIFY(!enabled("edit-copy"));  // nothing selected yet
  QVERIFY(enabled("edit-paste"));
  QVERIFY(enabled("select-all"));

  // "hello" would be refused, so Paste is disabled ahead of time.
  QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
  QVERIFY(!enabled("edit-paste"));

  calc.display().selectAll();
  QVERIFY(enabled("edit-copy"));
  // Once everything is selected, Select All has nothing left to do and is disabled.
  QVERIFY(!enabled("select-all"));

  // The menu's Paste enters through the model.
  QGuiApplication::clipboard()->setText(QStringLiteral("+3"));
  // The menu's Paste appends "+3" after "12", and the model splits it into two segments just as
  // typing would.
  std::unique_ptr<QMenu> menu(calc.display().createContextMenu());
  menu->findChild<QAction*>(QStringLiteral("edit-paste"))->trigger();
  QCOMPARE(calc.display().text(), QStringLiteral("12+3"));
  QCOMPARE(calc.state().segments(), (QStringList{"12+", "3"}));
}

// The selection band of the display and of the result line, as painted:
// opaque, at least 3:1 against the screen around it, with the white text on
// it at least 4.5:1.
void EntryTest::selectionStandsOut_data() {
  QTest::addColumn<bool>("resultLine");
  QTest::newRow("display") << false;
  QTest::newRow("result line") << true;
}

void EntryTest::selectionStandsOut() {
  QFETCH(bool, resultLine);
  TestWindow calc;
  // A long product fills both the display and the result line with text to select.
  pressKeys(calc, {"{Tab}", "1", "2", "3", "4", "5", "6", "*", "9", "{Enter}"});
  // The same widget is taken once as a QWidget, to grab its image, and once as a SelectableText,
  // to select everything.
  QWidget& widget = resultLine ? static_cast<QWidget&>(calc.result())
                               : static_cast<QWidget&>(calc.display());
  SelectableText& text = resultLine
                             ? static_cast<SelectableText&>(calc.result())
                             : static_cast<SelectableText&>(calc.display());
  // Grabbing before and after the selection isolates the pixels that the selection band changed.
  const QImage plain = widget.grab().toImage();
  text.selectAll();
  const QImage selected = widget.grab().toImage();

  // The band is the colour most of the changed pixels take, over the colour
  // most of them had.
  QHash<QRgb, int> bandVotes;
  QHash<QRgb, int> underVotes;
  // Collects the bounding rectangle of every changed pixel, as a union of 1×1 rectangles. The
  // white-text search below is limited to this area.
  QRect changedArea;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.pixel(x, y) == selected.pixel(x, y)) continue;
      ++bandVotes[selected.pixel(x, y)];
      ++underVotes[plain.pixel(x, y)];
      changedArea |= QRect(x, y, 1, 1);
    }
  }
  QVERIFY(!bandVotes.isEmpty());
  // max_element on QHash iterators compares the stored counts, so key() is the colour with the
  // most votes. If two colours tie, the winner depends on hash order.
  const auto mostVoted = [](const QHash<QRgb, int>& votes) {
    return std::max_element(votes.cbegin(), votes.cend()).key();
  };
  const QRgb band = mostVoted(bandVotes);
  const QRgb under = mostVoted(underVotes);
  // The band must be opaque, or the contrast measured against it would depend on what lies
  // underneath.
  QCOMPARE(qAlpha(band), 255);
  QCOMPARE(under, colours::background);  // the screen colour
  // Both checks use WCAG ratios. Since white has luminance 1, a ratio of at least 4.5 means the
  // band's luminance is at most 1.05/4.5 - 0.05 ≈ 0.183.
  const double againstScreen =
      colour_contrast::ratio(QColor::fromRgb(band), QColor::fromRgb(under));
  const double whiteOnIt =
      colour_contrast::ratio(Qt::white, QColor::fromRgb(band));
  QVERIFY2(againstScreen >= 3.0, qPrintable(QString::number(againstScreen)));
  QVERIFY2(whiteOnIt >= 4.5, qPrintable(QString::number(whiteOnIt)));
  // The text on the band is white.
  bool whiteOnBand = false;
  // Passes if at least one changed pixel is pure white, meaning text was painted on the band.
  for (int y = changedArea.top(); y <= changedArea.bottom(); ++y)
    for (int x = changedArea.left(); x <= changedArea.right(); ++x)
      whiteOnBand |= selected.pixel(x, y) == qRgb(255, 255, 255);
  QVERIFY(whiteOnBand);
}

void EntryTest::copyWithoutSelectionTakesTheResult() {
  TestWindow calc;
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("before"));
  pressKeys(calc, {"{Tab}", "{Ctrl+C}"});  // no result yet: nothing to copy
  QCOMPARE(clipboard->text(), QStringLiteral("before"));

  // 10/4 evaluates to 2.5. With nothing selected, Ctrl+C copies that result.
  pressKeys(calc, {"1", "0", "/", "4", "{Enter}", "{Ctrl+C}"});
  QCOMPARE(clipboard->text(), QStringLiteral("2.5"));

  // A selection in the display is what Ctrl+C copies.
  calc.display().setSelection(0, 2);
  // The selection 0..2 of "10/4" is "10", and copying it takes precedence over the result.
  pressKeys(calc, {"{Ctrl+C}"});
  QCOMPARE(clipboard->text(), QStringLiteral("10"));
  // Selecting and copying leave the model's expression untouched.
  QCOMPARE(calc.state().displayText(), QStringLiteral("10/4"));
}

void EntryTest::resultLineSelectsAndCopies() {
  TestWindow calc;
  calc.press({"One", "Two", "Three", "Multiply", "One", "Zero", "Equals"});
  ResultView& result = calc.result();
  QCOMPARE(result.text(), QStringLiteral("1230"));

  // Drag over the text with the mouse, from the right end leftwards.
  const QRectF first = result.characterRect(1);
  // Characters 1 to 3 of "1230" are "230". The drag runs from just inside the right edge of the
  // last one to just inside the left edge of the first.
  const QRectF last = result.characterRect(3);
  const QPoint from(qRound(last.right()) - 1, qRound(last.center().y()));
  const QPoint to(qRound(first.left()) + 1, from.y());
  // Mouse events go to the viewport, so each point is shifted by the viewport's position within
  // the view.
  QTest::mousePress(result.viewport(), Qt::LeftButton, Qt::NoModifier,
                    from - result.viewport()->pos());
  QTest::mouseMove(result.viewport(), to - result.viewport()->pos());
  QTest::mouseRelease(result.viewport(), Qt::LeftButton, Qt::NoModifier,
                      to - result.viewport()->pos());
  QCOMPARE(result.selectedText(), QStringLiteral("230"));
  QVERIFY(calc.display().hasFocus());  // the keys stay with the display

  QClipboard* clipboard = QGuiApplication::clipboard();
  // Clearing the clipboard first proves that the Copy action wrote "230".
  clipboard->clear();
  std::unique_ptr<QMenu> menu(result.createContextMenu());
  QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
  QAction* all = menu->findChild<QAction*>(QStringLiteral("select-all"));
  QVERIFY(copy != nullptr && all != nullptr);
  // Copy, a separator, Select All, a separator, Group Digits, a separator,
  // History, a separator, Keyboard Shortcuts.
  QCOMPARE(menu->actions().size(), 9);
  // With a selection present, Copy is enabled and copies only the selected text.
  QVERIFY(copy->isEnabled());
  copy->trigger();
  QCOMPARE(clipboard->text(), QStringLiteral("230"));

  // Ctrl+C in the display takes the result line's selection too.
  clipboard->clear();
  // The key goes to the display, which still has focus, and it copies the result line's selection.
  calc.key(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("230"));

  // Select All covers the whole result, after which a fresh menu disables Select All.
  all->trigger();
  QCOMPARE(result.selectedText(), QStringLiteral("1230"));
  std::unique_ptr<QMenu> again(result.createContextMenu());
  QVERIFY(
      !again->findChild<QAction*>(QStringLiteral("select-all"))->isEnabled());

  // A new result clears the selection; the menu's Copy then copies the
  // whole result, as Ctrl+C does.
  calc.press({"Plus", "One", "Equals"});
  QCOMPARE(result.text(), QStringLiteral("1231"));
  // Evaluating a new result drops the old selection.
  QVERIFY(!result.hasSelection());
  std::unique_ptr<QMenu> unselected(result.createContextMenu());
  QAction* copyAll =
      unselected->findChild<QAction*>(QStringLiteral("edit-copy"));
  // Even without a selection, Copy stays enabled and copies the whole result, "1231".
  QVERIFY(copyAll->isEnabled());
  clipboard->clear();
  copyAll->trigger();
  QCOMPARE(clipboard->text(), QStringLiteral("1231"));
}

void EntryTest::selectionCanBeCopied() {
  TestWindow calc;
  calc.press({"One", "Two", "Plus", "Three", "Four"});
  DisplayField& field = calc.display();

  // Drag from the left of the text to its right end.
  const int y = field.height() / 2;
  // If the text ends at the field's right edge, this puts the press 2 pixels left of where the
  // text starts, so the drag covers every character.
  const int textLeft = static_cast<int>(field.width() - field.textWidth()) - 2;
  QTest::mousePress(&field, Qt::LeftButton, Qt::NoModifier,
                    QPoint(textLeft, y));
  // The drag ends on the field's last pixel column, past the final character.
  QTest::mouseMove(&field, QPoint(field.width() - 1, y));
  QTest::mouseRelease(&field, Qt::LeftButton, Qt::NoModifier,
                      QPoint(field.width() - 1, y));
  QCOMPARE(field.selectedText(), QStringLiteral("12+34"));

  QGuiApplication::clipboard()->clear();
  // Ctrl+C with a selection copies the selected text.
  calc.key(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12+34"));
  // Copying changes nothing in the model.
  QCOMPARE(calc.state().displayText(), QStringLiteral("12+34"));
  // Copying leaves the model's expression and its segments as they were.
  QCOMPARE(calc.state().segments(), (QStringList{"12+", "34"}));
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(EntryTest)
#include "entry_test.moc"
