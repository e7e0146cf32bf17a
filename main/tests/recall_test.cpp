// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Up and Down through the whole window: they recall the evaluated
// expressions with the display, a button or nothing focused, one segment
// line per recall; on the result line they move its caret, and the help
// keeps them.

#include <QSignalSpy>
#include <QTest>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/test_window.h"
#include "reusable_widgets/modal_barrier.h"

class RecallTest : public QObject {
  Q_OBJECT

 private slots:
  void upAndDownWhereverTheFocusIs_data();
  void upAndDownWhereverTheFocusIs();
  void resultLineKeepsItsArrows();
  void helpKeepsItsKeys();
};

namespace {

QString lastLine(const TestWindow& calc) {
  return QString::fromStdString(calc.lastLine());
}

// Two evaluations with the buttons, then a draft that continues the
// second: a root in degree entry.
void evaluateTwiceAndStartADraft(const TestWindow& calc) {
  calc.press({"Six", "Multiply", "Seven", "Equals", "Clear", "Two", "Power",
              "Three", "Power", "Plus", "Two", "Equals", "Multiply", "Root"});
}

}  // namespace

void RecallTest::upAndDownWhereverTheFocusIs_data() {
  QTest::addColumn<QString>("focus");
  QTest::newRow("display") << "display";
  QTest::newRow("button") << "button";
  QTest::newRow("nothing") << "nothing";
}

void RecallTest::upAndDownWhereverTheFocusIs() {
  QFETCH(QString, focus);
  TestWindow calc;
  evaluateTwiceAndStartADraft(calc);
  QCOMPARE(calc.display().text(), QStringLiteral("2³+2*"));
  QCOMPARE(calc.result().text(), QStringLiteral("10"));
  if (focus == "button") {
    QAbstractButton* seven = calc.button("Seven");
    seven->setFocus(Qt::TabFocusReason);
    QVERIFY(seven->hasFocus());
  } else if (focus == "nothing") {
    calc.window().focusWidget()->clearFocus();
    QVERIFY(calc.window().focusWidget() == nullptr);
  } else {
    QVERIFY(calc.display().hasFocus());
  }
  QWidget* const focused = calc.window().focusWidget();
  QSignalSpy refusals(&calc.screen(), &CalculatorScreen::refusedInput);

  struct Press {
    Qt::Key key;
    const char* display;
    const char* line;  // the segment line printed, or null for none
  };
  // The draft is a root in degree entry, the newest entry a closed power.
  const Press walk[] = {
      {Qt::Key_Up, "2³+2", "[pow(2;3)+, 2]"},
      {Qt::Key_Up, "6*7", "[6*, 7]"},
      {Qt::Key_Up, "6*7", nullptr},  // the oldest: refused
      {Qt::Key_Down, "2³+2", "[pow(2;3)+, 2]"},
      {Qt::Key_Down, "2³+2*", "[pow(2;3)+, 2*, root(;]"},  // the draft
      {Qt::Key_Down, "2³+2*", nullptr},                    // refused
  };
  int expectedRefusals = 0;
  for (const Press& press : walk) {
    const auto printed = calc.lines().size();
    calc.key(press.key);
    QCOMPARE(calc.display().text(), QString::fromUtf8(press.display));
    if (press.line != nullptr) {
      QCOMPARE(calc.lines().size(), printed + 1);
      QCOMPARE(lastLine(calc), QString::fromUtf8(press.line));
    } else {
      QCOMPARE(calc.lines().size(), printed);
      ++expectedRefusals;
    }
    QCOMPARE(refusals.size(), expectedRefusals);
    // The result line waits for the next "=".
    QCOMPARE(calc.result().text(), QStringLiteral("10"));
  }
  // A button keeps the focus; with nothing focused the display takes it,
  // as for any entered symbol.
  QCOMPARE(calc.window().focusWidget(),
           focus == "nothing" ? &calc.display() : focused);

  // The draft goes on in degree entry: 2³+2 times the cube root of 8.
  calc.type("3");
  calc.key(Qt::Key_Right);
  calc.type("8");
  calc.key(Qt::Key_Up);
  calc.key(Qt::Key_Down);
  calc.key(Qt::Key_Right);
  calc.key(Qt::Key_Return);
  QCOMPARE(calc.display().text(), QStringLiteral("2³+2*³√(8)"));
  QCOMPARE(calc.result().text(), QStringLiteral("12"));
  // A recalled expression goes on too, and "=" evaluates it. The display
  // shows the newest entry: the first Up skips it.
  calc.key(Qt::Key_Up);
  calc.type("+1");
  calc.key(Qt::Key_Return);
  QCOMPARE(calc.display().text(), QStringLiteral("2³+2+1"));
  QCOMPARE(calc.result().text(), QStringLiteral("11"));
}

void RecallTest::resultLineKeepsItsArrows() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.type("1");
  calc.key(Qt::Key_Return);
  calc.key(Qt::Key_Escape);
  // 2^200: 61 digits, more than one line.
  calc.type("2^200^");
  calc.key(Qt::Key_Return);
  ResultView& result = calc.result();
  QCOMPARE(result.text().size(), 61);
  QVERIFY(result.lineCount() > 1);
  calc.key(Qt::Key_Tab);
  QVERIFY(result.hasFocus());
  const QString display = calc.display().text();
  const auto printed = calc.lines().size();

  calc.key(Qt::Key_End);
  QCOMPARE(result.cursorPosition(), 61);
  // Up goes line by line to the start, Down back to the end.
  qsizetype caret = result.cursorPosition();
  for (qsizetype i = 1; i < result.lineCount(); ++i) {
    calc.key(Qt::Key_Up);
    QVERIFY2(result.cursorPosition() < caret, "Up did not leave the line");
    caret = result.cursorPosition();
    QVERIFY(caret > 0);
  }
  calc.key(Qt::Key_Up);
  QCOMPARE(result.cursorPosition(), 0);
  calc.key(Qt::Key_Down);
  QVERIFY(result.cursorPosition() > 0);
  calc.key(Qt::Key_Down, Qt::ShiftModifier);
  QVERIFY(result.hasSelection());
  for (qsizetype i = 0; i < result.lineCount(); ++i) calc.key(Qt::Key_Down);
  QCOMPARE(result.cursorPosition(), 61);

  // Nothing was recalled.
  QVERIFY(result.hasFocus());
  QCOMPARE(calc.display().text(), display);
  QCOMPARE(calc.lines().size(), printed);
}

void RecallTest::helpKeepsItsKeys() {
  TestWindow calc;
  calc.press({"Four", "Equals", "Clear", "Five"});
  calc.key(Qt::Key_F1);
  auto* help = calc.screen().findChild<ModalBarrier*>();
  QVERIFY(help->isOpen());
  const auto printed = calc.lines().size();
  calc.key(Qt::Key_Up);
  calc.key(Qt::Key_Down);
  calc.key(Qt::Key_Up);
  QVERIFY(help->isOpen());
  QCOMPARE(calc.display().text(), QStringLiteral("5"));
  QCOMPARE(calc.lines().size(), printed);
  calc.key(Qt::Key_Escape);
  calc.key(Qt::Key_Up);
  QCOMPARE(calc.display().text(), QStringLiteral("4"));
}

QTEST_MAIN(RecallTest)
#include "recall_test.moc"
